/*
 * Joins the lists of the three sources into one with unique names and fills in missing words.
 */
#include "tools/assetgen/PictureCatalogue.h"

#include <unordered_set>

#include "tools/assetgen/LiteralPictures.h"
#include "tools/assetgen/PatternPictures.h"
#include "tools/assetgen/PictureCaptions.h"
#include "tools/assetgen/StoryPictures.h"

namespace assetgen {

std::vector<PictureSource> pictureSources() {
    // The order is the priority: for a shared name, story pictures win over literal ones, and
    // those over pattern ones.
    return {&storyPictures, &literalPictures, &patternPictures};
}

PictureList allPictures() {
    PictureList pictures;
    std::unordered_set<std::string> seen;
    for (const PictureSource source : pictureSources()) {
        for (Picture& picture : source()) {
            // The set keeps its own copy of the name, so the picture can be moved out below.
            if (seen.insert(picture.name).second) {
                if (picture.label.empty()) {
                    picture.label = captionOf(picture.name);
                }
                pictures.push_back(std::move(picture));
            }
        }
    }
    return pictures;
}

}  // namespace assetgen
