/*
 * Hands the world writer its picture source as a function pointer.
 */
#include "MakeDemoWorld.h"

#include "DemoPictures.h"
#include "DemoWorld.h"

void MakeDemoWorld(const std::filesystem::path& folder) {
    WriteDemoWorld(folder, &DemoPictures::Draw);
}
