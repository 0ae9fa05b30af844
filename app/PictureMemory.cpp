/*
 * Pins malloc's mapping threshold at 256 KiB, which ends its automatic adjustment.
 */
#include "app/PictureMemory.h"

#include <malloc.h>

void returnFreedPicturesToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}
