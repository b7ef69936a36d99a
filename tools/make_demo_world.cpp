// make_demo_world <folder> [--force]: writes the demo world's program folder
// and copies the program built beside this tool into it, since the program
// looks for its games in the folder it runs from.

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "MakeDemoWorld.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: make_demo_world <folder> [--force]\n");
    return 2;
}

// The folder of this program file.
fs::path OwnFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path folder;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            force = true;
        else if (folder.empty() && argv[i][0] != '-')
            folder = argv[i];
        else
            return Usage();
    }
    if (folder.empty()) return Usage();

    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_empty(folder, error) && !force) {
        std::fprintf(stderr,
                     "make_demo_world: %s is not empty; use --force to write the demo world over it\n",
                     folder.c_str());
        return 1;
    }
    // Pictures are drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        if (force) {
            // Start clean, so that no turn of an earlier run is left behind; the
            // program copied in before stays.
            for (const char* old : {"DEMO", "Template", "teloni.ini"}) fs::remove_all(folder / old);
        }
        MakeDemoWorld(folder);
        const fs::path program = OwnFolder() / "teloni";
        if (fs::exists(program))
            fs::copy_file(program, folder / "teloni", fs::copy_options::overwrite_existing);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_demo_world: %s\n", e.what());
        return 1;
    }
    std::printf("demo world written to %s\n", folder.c_str());
    return 0;
}
