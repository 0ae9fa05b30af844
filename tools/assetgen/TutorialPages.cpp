/*
 * Puts together the text of a tutorial page from a fixed table of explanations and a title.
 * tutorialPageText searches the table by tutorial type; a row may bring its own title, otherwise
 * helpIndexOf finds the help entry that shows the same type and the title is read from the text
 * catalogue. Nothing is changed or stored between calls.
 */
#include "tools/assetgen/TutorialPages.h"

#include "scenes/HelpDialog.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace assetgen {

namespace {

// Both strings point to literals, which last as long as the program, so nobody has to free them.
struct PageText {
    TutorialType type;
    // The pages that are not help pages have no catalogue title: theirs stands here.
    const char* ownTitle;
    // The line breaks are set by hand and passed on as they are, so a changed text needs its
    // breaks placed again.
    const char* explanation;
};

// One row per type. The order doesn't matter to the search, but of two rows with the same type
// only the first would be used. A row with a null title must belong to a help page, because its
// title is looked up through the help index. The matching picture is chosen separately, in sceneOf
// of TutorialIllustration.cpp, so a new page needs an entry in both.
constexpr PageText kPages[] = {
    {TUTORIAL_IDOL_BORN, nullptr,
     "姫奈子・真名・アリサの\n"
     "3人で、村の学校に\n"
     "アイドルユニットが誕生！\n"
     "ファンを集めて、3人を\n"
     "村から全国の舞台へ\n"
     "連れていこう。"},
    {TUTORIAL_TOURNAMENT, nullptr,
     "目標は、3月に開かれる\n"
     "全国アイドルトーナメント。\n"
     "4月から3月までの1年間で\n"
     "人気を集め、\n"
     "予選を勝ち抜こう。"},
    {TUTORIAL_TOURNAMENT_2, nullptr,
     "毎月の人気のノルマを\n"
     "達成すると、次の月に進んで\n"
     "ストーリーが進みます。\n"
     "1年の終わりに待つ結末は、\n"
     "それまでに集めた総合人気で\n"
     "決まります。"},
    {TUTORIAL_GATHER_FANS, nullptr,
     "部屋の前の廊下を\n"
     "ファンが歩いています。\n"
     "ファンをタップすると、\n"
     "ドアから部屋に入って\n"
     "アイドルの前でポーズを決め、\n"
     "席に座ります。"},
    {TUTORIAL_LOVE_INCREASED, nullptr,
     "ファンをタップするたびに\n"
     "人気が増えます。\n"
     "画面上のゲージは\n"
     "今月のノルマまでの人気。\n"
     "ゲージがいっぱいになると\n"
     "今月はクリア！"},
    {TUTORIAL_POWERUP, nullptr,
     "「強化」タブでは、\n"
     "部費を使って新しいライブ、\n"
     "ファン、グッズ、\n"
     "部屋の拡張を買えます。\n"
     "強化するほど\n"
     "人気が集まりやすくなります。"},
    {TUTORIAL_FAN, nullptr,
     "新しい種類のファンを買うと、\n"
     "廊下に現れるようになります。\n"
     "ファンの種類ごとに、\n"
     "タップでもらえる人気が\n"
     "ちがいます。"},
    {TUTORIAL_POWERUP_VARIETY, nullptr,
     "グッズはファンに配られ、\n"
     "人気ボーナスを上げます。\n"
     "部屋の拡張は廊下を広げ、\n"
     "一度にたくさんのファンが\n"
     "来るようになります。"},
    {TUTORIAL_MONEY, nullptr,
     "部費（ゼニー）は、\n"
     "月のノルマ達成とミニライブで\n"
     "もらえます。\n"
     "強化に使って、\n"
     "もっと人気を集めよう。"},
    {TUTORIAL_MONTH_CLEAR, nullptr,
     "今月のノルマの人気を\n"
     "集めると、月のクリア！\n"
     "部費と総合人気がもらえて、\n"
     "次の月のストーリーが\n"
     "始まります。"},
    {TUTORIAL_GAME_FLOW, nullptr,
     "ファンをタップして人気を\n"
     "集める → 部費で強化\n"
     "→ ミニライブで\n"
     "部費と人気を稼ぐ\n"
     "→ ノルマ達成で次の月へ。\n"
     "この流れで4月から3月までの\n"
     "1年を過ごします。"},
    {TUTORIAL_MINI_LIVE, nullptr,
     "「ライブ」タブから\n"
     "ミニライブに出かけられます。\n"
     "成功すると人気と部費が\n"
     "もらえます。\n"
     "強化で買ったステージほど、\n"
     "ごほうびも大きくなります。"},
    {TUTORIAL_MINI_LIVE_COUNT, nullptr,
     "ミニライブには回数があり、\n"
     "1回ごとに1つ減ります。\n"
     "回数は1時間に1つずつ回復。\n"
     "動画を見てすぐに\n"
     "回復することもできます。"},
    {TUTORIAL_MINI_LIVE_RESULT, nullptr,
     "ミニライブの結果は、\n"
     "成功・大成功・失敗のどれか。\n"
     "大成功なら\n"
     "ごほうびが増えます。\n"
     "失敗しても、\n"
     "次はきっとうまくいきます。"},
    {TUTORIAL_HELP, nullptr,
     "部屋の「ヘルプ」ボタンから、\n"
     "ここまでの説明を\n"
     "いつでも読み直せます。\n"
     "困ったときは開いてみよう。"},
    {TUTORIAL_LIVE, nullptr,
     "2か月ごとと1年の終わりに、\n"
     "ライブのストーリーのあと、\n"
     "部屋でライブが開かれます。\n"
     "ファンは買ったグッズで\n"
     "応援してくれます。"},
    {TUTORIAL_RESTART_YEAR, "1年が終わりました！",
     "総合人気と部費、\n"
     "買ったものはそのままで、\n"
     "4月からもう1年\n"
     "やり直せます。\n"
     "もう一度、挑戦しますか？"},
    {TUTORIAL_RESTART_YEAR_AFTER_TRUE_END, "最高の結末を見ました！",
     "おめでとう！\n"
     "3人の物語を\n"
     "最後まで見届けました。\n"
     "総合人気と部費、\n"
     "買ったものはそのままで、\n"
     "4月からもう1年\n"
     "やり直しますか？"},
    {TUTORIAL_ALBUM, nullptr,
     "「アルバム」タブでは、\n"
     "出会ったアイドル、ファン、\n"
     "レアファンと、\n"
     "見たストーリーやイベントの\n"
     "絵をいつでも見返せます。"},
    {TUTORIAL_UNUSED, "ぽめるね", "ファンを集めて、3人を全国の舞台へ！"},
    {TUTORIAL_PROFILE, nullptr,
     "部屋の「プロフィール」\n"
     "ボタンから、ランク、称号、\n"
     "ユニット名、\n"
     "アルバムジャケットを\n"
     "確かめられます。\n"
     "ジャケットは投稿もできます。"},
    {TUTORIAL_NICKNAME, nullptr,
     "総合人気が増えると\n"
     "ランクが上がり、\n"
     "新しい称号がもらえます。\n"
     "称号は全部で30種類。\n"
     "称号一覧で集まり具合を\n"
     "確かめよう。"},
    {TUTORIAL_TOTAL_LOVE, nullptr,
     "総合人気は、\n"
     "月をクリアするたびに\n"
     "増えていきます。\n"
     "1年をやり直しても\n"
     "減りません。\n"
     "ランク、称号、ジャケット、\n"
     "そして結末を決めます。"},
    {TUTORIAL_ALBUM_JACKET, nullptr,
     "総合人気が増えると、\n"
     "新しいアルバムジャケットが\n"
     "手に入ります。\n"
     "プロフィールでタップすると\n"
     "大きく見られます。"},
    {TUTORIAL_FEVER, nullptr,
     "フィーバー中は、ファンが\n"
     "次々に廊下へ\n"
     "押し寄せてきます！\n"
     "どんどんタップして、\n"
     "人気を一気に集めよう。"},
    {TUTORIAL_RARE_FAN, nullptr,
     "ときどき、いつもとちがう姿の\n"
     "レアファンが現れます。\n"
     "レアファンは\n"
     "人気をたくさんくれて、\n"
     "アルバムにも記録されます。"},
};

// The help index whose page is the type, or -1 when it is no help page.
int helpIndexOf(int type) {
    // Searches backwards through HelpDialog's own mapping by trying each index, so the order of
    // the help pages is kept in one place and isn't repeated here. If two indexes led to the same
    // type, the lower one would be returned.
    for (int index = 0; index < HelpDialog::HELP_INDEX_COUNT; ++index) {
        if (HelpDialog::getTutorialTypeFromHelpIndex(index) == type) {
            return index;
        }
    }
    return -1;
}

}  // namespace

// TUTORIAL_RESTART_YEAR, for example, has its own title, so the result is "1年が終わりました！", a line
// break and its explanation, and the help index isn't consulted.
std::string tutorialPageText(int tutorialType) {
    for (const PageText& page : kPages) {
        if (page.type == tutorialType) {
            // Held as a std::string so that the + below joins texts; two plain character pointers
            // can't be added.
            const std::string title =
                page.ownTitle != nullptr ? page.ownTitle : getTextHelpTitle(helpIndexOf(page.type));
            return title + "\n" + page.explanation;
        }
    }
    // Reached when no row has the type; callers can tell a missing page by the empty text.
    return "";
}

}  // namespace assetgen
