// A scratch folder for the files of one test, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tessel::test {

// Makes its folder on construction and deletes it with its contents on destruction. Copying is
// deleted because two owners would remove the same folder.
struct scratch_dir {
    std::string path;
    scratch_dir()
    {
        // mkdtemp writes the real name over the X's, so this must be a writable array.
        char name[] = "/tmp/tessel-texture-XXXXXX";
        if (mkdtemp(name) == nullptr)
            std::abort();
        path = name;
    }
    ~scratch_dir() { std::filesystem::remove_all(path); }
    scratch_dir(const scratch_dir &) = delete;
    scratch_dir &operator=(const scratch_dir &) = delete;
    std::string operator/(const std::string &name) const { return path + "/" + name; }
};

inline std::string read_file(const std::string &path)
{
    // A file that cannot be opened reads as empty.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace tessel::test
