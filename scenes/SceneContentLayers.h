#pragma once

// Registers the content layers of the screens in this folder with the main scene (room, naming
// screens, and each footer screen as it joins). The application calls it once at start; a test
// that builds a main scene calls it in its set-up.
void registerSceneContentLayers();
