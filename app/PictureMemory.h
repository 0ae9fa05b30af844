#pragma once

// Pictures of a screen left are released; so that their memory goes back to the system instead
// of staying with the allocator, every block of a picture's size gets pages of its own (the
// allocator's default raises this bound after the first large block is freed). Called once at
// the start of the program, and by whatever measures its memory.
void returnFreedPicturesToTheSystem();
