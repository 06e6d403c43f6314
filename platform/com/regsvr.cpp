// tavrin-regsvr: registers (or with -u removes) an in-process server library in the class
// registration file. Usage: tavrin-regsvr [-u] [--registry FILE] [--program-folder DIR] LIBRARY
#include "platform/com/registry.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv)
{
    bool unregister = false;
    const char *library = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "-u")) {
            unregister = true;
        } else if (!std::strcmp(argv[i], "--registry") && i + 1 < argc) {
            com::setRegistryPath(argv[++i]);
        } else if (!std::strcmp(argv[i], "--program-folder") && i + 1 < argc) {
            com::setProgramFolder(argv[++i]);
        } else if (argv[i][0] != '-' && !library) {
            library = argv[i];
        } else {
            library = nullptr;
            break;
        }
    }
    if (!library) {
        std::fprintf(stderr, "usage: tavrin-regsvr [-u] [--registry FILE] [--program-folder DIR] LIBRARY\n");
        return 2;
    }
    std::string error;
    const com::HRESULT hr = com::registerServer(library, unregister, &error);
    if (com::FAILED(hr)) {
        std::fprintf(stderr, "tavrin-regsvr: %s: %s\n", library, error.c_str());
        return 1;
    }
    std::printf("%s %s in %s\n", library, unregister ? "unregistered" : "registered",
                com::registryPath().c_str());
    return 0;
}
