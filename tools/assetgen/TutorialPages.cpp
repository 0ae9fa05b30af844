#include "tools/assetgen/TutorialPages.h"

#include "scenes/HelpDialog.h"
#include "ui/catalogue/TextCatalogue.h"
#include "ui/catalogue/TutorialType.h"

namespace assetgen {

namespace {

struct PageText {
    TutorialType type;
    // The pages that are not help pages have no catalogue title: theirs stands here.
    const char* ownTitle;
    const char* explanation;
};

constexpr PageText kPages[] = {
    {TUTORIAL_IDOL_BORN, nullptr,
     "姫奈子・真名・アリサの3人で、村の学校にアイドルユニットが誕生！\n"
     "ファンを集めて、3人を村から全国の舞台へ連れていこう。"},
    {TUTORIAL_TOURNAMENT, nullptr,
     "目標は、3月に開かれる全国アイドルトーナメント。\n"
     "4月から3月までの1年間で人気を集め、予選を勝ち抜こう。"},
    {TUTORIAL_TOURNAMENT_2, nullptr,
     "毎月の人気のノルマを達成すると、次の月に進んでストーリーが進みます。\n"
     "1年の終わりに待つ結末は、\nそれまでに集めた総合人気で\n決まります。"},
    {TUTORIAL_GATHER_FANS, nullptr,
     "部屋の前の廊下をファンが歩いています。\n"
     "ファンをタップすると、ドアから部屋に入ってアイドルの前でポーズを決め、席に座ります。"},
    {TUTORIAL_LOVE_INCREASED, nullptr,
     "ファンをタップするたびに人気が増えます。\n"
     "画面上のゲージは今月のノルマまでの人気。ゲージがいっぱいになると今月はクリア！"},
    {TUTORIAL_POWERUP, nullptr,
     "「強化」タブでは、部費を使って新しいライブ、ファン、グッズ、部屋の拡張を買えます。\n"
     "強化するほど人気が集まりやすくなります。"},
    {TUTORIAL_FAN, nullptr,
     "新しい種類のファンを買うと、廊下に現れるようになります。\n"
     "ファンの種類ごとに、タップでもらえる人気がちがいます。"},
    {TUTORIAL_POWERUP_VARIETY, nullptr,
     "グッズはファンに配られ、人気ボーナスを上げます。\n"
     "部屋の拡張は廊下を広げ、一度にたくさんのファンが来るようになります。"},
    {TUTORIAL_MONEY, nullptr,
     "部費（ゼニー）は、月のノルマ達成とミニライブでもらえます。\n"
     "強化に使って、もっと人気を集めよう。"},
    {TUTORIAL_MONTH_CLEAR, nullptr,
     "今月のノルマの人気を集めると、月のクリア！\n"
     "部費と総合人気がもらえて、次の月のストーリーが始まります。"},
    {TUTORIAL_GAME_FLOW, nullptr,
     "ファンをタップして人気を集める → 部費で強化 → ミニライブで部費と人気を稼ぐ → "
     "ノルマ達成で次の月へ。\nこの流れで4月から3月までの\n1年を過ごします。"},
    {TUTORIAL_MINI_LIVE, nullptr,
     "「ライブ」タブからミニライブに出かけられます。\n"
     "成功すると人気と部費がもらえます。強化で買ったステージほど、ごほうびも大きくなります。"},
    {TUTORIAL_MINI_LIVE_COUNT, nullptr,
     "ミニライブには回数があり、1回ごとに1つ減ります。\n"
     "回数は1時間に1つずつ回復します。動画を見てすぐに回復することもできます。"},
    {TUTORIAL_MINI_LIVE_RESULT, nullptr,
     "ミニライブの結果は、成功・大成功・失敗のどれか。\n"
     "大成功ならごほうびが増えます。失敗しても、次はきっとうまくいきます。"},
    {TUTORIAL_HELP, nullptr,
     "部屋の「ヘルプ」ボタンから、ここまでの説明をいつでも読み直せます。\n"
     "困ったときは開いてみよう。"},
    {TUTORIAL_LIVE, nullptr,
     "2か月ごとと1年の終わりには、ライブのストーリーのあと、部屋でライブが開かれます。\n"
     "ファンは買ったグッズで応援してくれます。"},
    {TUTORIAL_RESTART_YEAR, "1年が終わりました！",
     "総合人気と部費、買ったものはそのままで、4月からもう1年やり直せます。\n"
     "もう一度、全国を目指しますか？"},
    {TUTORIAL_RESTART_YEAR_AFTER_TRUE_END, "最高の結末を見ました！",
     "おめでとう！3人の物語を最後まで見届けました。\n"
     "総合人気と部費、買ったものはそのままで、4月からもう1年やり直しますか？"},
    {TUTORIAL_ALBUM, nullptr,
     "「アルバム」タブでは、出会ったアイドル、ファン、レアファンと、"
     "見たストーリーやイベントの絵をいつでも見返せます。"},
    {TUTORIAL_UNUSED, "ぽめるね", "ファンを集めて、3人を全国の舞台へ！"},
    {TUTORIAL_PROFILE, nullptr,
     "部屋の「プロフィール」ボタンから、ランク、称号、ユニット名、アルバムジャケットを"
     "確かめられます。\nジャケットは投稿もできます。"},
    {TUTORIAL_NICKNAME, nullptr,
     "総合人気が増えるとランクが上がり、新しい称号がもらえます。\n"
     "称号は全部で30種類。称号一覧で集まり具合を確かめよう。"},
    {TUTORIAL_TOTAL_LOVE, nullptr,
     "総合人気は、月をクリアするたびに増えていきます。\n"
     "1年をやり直しても減りません。ランク、称号、ジャケット、そして結末を決めます。"},
    {TUTORIAL_ALBUM_JACKET, nullptr,
     "総合人気が増えると、新しいアルバムジャケットが手に入ります。\n"
     "プロフィールでタップすると大きく見られます。"},
    {TUTORIAL_FEVER, nullptr,
     "フィーバー中は、ファンが次々に廊下へ押し寄せてきます！\n"
     "どんどんタップして、人気を一気に集めよう。"},
    {TUTORIAL_RARE_FAN, nullptr,
     "ときどき、いつもとちがう姿のレアファンが現れます。\n"
     "レアファンは人気をたくさんくれて、アルバムにも記録されます。"},
};

// The help index whose page is the type, or -1 when it is no help page.
int helpIndexOf(int type) {
    for (int index = 0; index < HelpDialog::HELP_INDEX_COUNT; ++index) {
        if (HelpDialog::getTutorialTypeFromHelpIndex(index) == type) {
            return index;
        }
    }
    return -1;
}

}  // namespace

std::string tutorialPageText(int tutorialType) {
    for (const PageText& page : kPages) {
        if (page.type == tutorialType) {
            const std::string title =
                page.ownTitle != nullptr ? page.ownTitle : getTextHelpTitle(helpIndexOf(page.type));
            return title + "\n" + page.explanation;
        }
    }
    return "";
}

}  // namespace assetgen
