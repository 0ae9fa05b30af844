#pragma once

#include <string>

namespace assetgen {

// What the tutorial page of a tutorial type says: its title, a line break, then a short
// explanation of what the page is about. Empty for a type without a page.
std::string tutorialPageText(int tutorialType);

}  // namespace assetgen
