#pragma once
// What the fuzz targets share: a folder of their own for the files they read,
// on a memory file system where there is one, that is removed when the
// process ends, however it ends; and the messages of the program answered
// without a window.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

// A fresh folder, made on the first call. A watchdog process removes it when
// this process is gone: after libFuzzer's own exit, a crash, a timeout or a
// signal alike.
const std::filesystem::path& FuzzFolder(const char* name);
// Writes a whole file; aborts when it cannot, which is the harness's fault.
void WriteFuzzFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Every message box answers OK.
void AnswerMessagesOk();
