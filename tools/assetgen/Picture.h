#pragma once

#include <string>
#include <vector>

namespace assetgen {

// How a placeholder picture is drawn.
enum class Look {
    Background,    // a whole screen or page: gradient and frame
    TutorialPage,  // a help page: its title over a short explanation (the label, title first)
    Title,         // the title screen: the game's name and the call to tap
    Header,        // a wide band across the screen
    LabelHeader,   // a band that screens write on: the name small in a corner
    Plate,         // a rounded plate that carries labels
    Card,          // a rounded plate that shows its own name large: title cards
    Button,        // a raised rounded button with its name as the label
    DisabledButton,
    Icon,         // a rounded square with an emblem
    LockedIcon,   // an icon of something not met yet: grey with a "?"
    Badge,        // a small round mark
    Text,         // letters on a transparent ground
    Overlay,      // mostly transparent: a frame and the name at the top
    Wall,         // the room's front wall with its doorway in the middle
    Door,         // the door that closes the doorway; transparent elsewhere
    Glow,         // a soft light (spotlights, aura)
    BalloonLeft,  // the speech balloon's parts: the ends, the stretched centre and the tail
    BalloonCentre,
    BalloonRight,
    BalloonTail,
    Transparent,   // alpha 0 everywhere
    Black,         // opaque black
    IdolFigure,    // an idol's pose; the pose number follows in `variant`
    FanFigure,     // a fan's pose: `kind` and `variant` (pose)
    FanHead,       // a fan's head overlay
    HappiOverlay,  // goods overlays: `kind` is the goods number, `variant` the pose
    LightOverlay,
    UchiwaOverlay,
    Digit,     // a digit, "." or "+" of the love popup: the label is the character
    Portrait,  // a large picture of an idol (`kind` 0-2) or a fan (`kind` fan kind)
    // A story character standing on a transparent ground, feet on the bottom edge: `kind` the
    // StoryCharacter, `variant` the outfit times four plus the expression (0-3).
    StoryFigure,
    // A story background: a scene to the picture's edges, without the frame of backgrounds, so
    // that the characters in front of it are not cut by one.
    Scenery,
    // The mini-live result page's picture: `kind` the outcome (0 failure, 1 success, 2 great
    // success), `variant` the frame (0 or 1).
    LiveOutcome,
    LiveVenue,      // a live kind's stage before the show: `kind` the live, the label its name
    ClosedStage,    // the live screen's picture when no live can be run
    Monitor,        // the room's big screen; `variant` the frame
    PartyBalloons,  // the concerts' balloons; `variant` 1 adds a garland
    Jacket,         // a record sleeve; `kind` the jacket type
    JacketTitle,    // the title over a sleeve: the label small in a corner; `kind` the jacket
    Ripple,         // the ring that answers a touch: light, with a soft edge, clear inside
    IdolIcon,       // an album icon with the face of idol `kind` in its round window
};

// One picture to write: its file (or frame) name, size in pixels, look and what the look needs.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    Look look = Look::Plate;
    // The idol, fan kind or goods number the figure looks use; the size class of a digit.
    int kind = 0;
    // The pose of figures.
    int variant = 0;
    // The words the picture carries as a finished game's picture would; empty for a picture
    // the game writes on or one without words.
    std::string label;
    // The developers' aid: the file name small in a corner, and the screen's name on large
    // pictures. Players never see it: the build writes the pictures without it.
    bool withFileName = false;
};

using PictureList = std::vector<Picture>;

// The name without ".png", which is what the developers' aid shows.
std::string shortNameOf(const std::string& fileName);

}  // namespace assetgen
