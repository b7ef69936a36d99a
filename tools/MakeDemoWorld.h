#pragma once
// The demo world's program folder with its pictures drawn (DemoWorld.h tells
// what the world holds). Needs a QGuiApplication: the pictures are drawn with
// QPainter.

#include <filesystem>

void MakeDemoWorld(const std::filesystem::path& folder);
