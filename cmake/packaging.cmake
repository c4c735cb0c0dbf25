# Installation rules, the exported CMake package and CPack settings.
