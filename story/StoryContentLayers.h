#pragma once

// Registers the story's content layers with the main scene: the story player, the month-clear
// screen and the eye-catch card. The application calls it once at start; a test that builds a
// main scene and plays a story calls it in its set-up.
void registerStoryContentLayers();
