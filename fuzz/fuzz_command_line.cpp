// Fuzz target for whole runs: an argument vector and input bytes from the
// fuzz input, given to one program's run_program in-process with its
// standard streams redirected, and the status and the shape of both
// outputs checked.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/microcode.h"
#include "core/vector.h"
#include "main/run.h"

// The input: one byte of setup, then the arguments separated by zero bytes
// up to a byte 0xFF, then the input bytes.
//   setup bits 0-1  standard input: 0 a pipe of the input bytes, 1 a file
//                   of them (seekable), 2 closed, 3 a directory
//   setup bit 2     standard output is /dev/full
//   setup bit 3     standard output is closed
//   setup bits 4-7  when not 0, memory runs out after one less growths of
//                   a vector than their value
// An argument of one byte from 0x01 to 0x18 is an option or a value from
// the table below. The last byte of the input, modulo 3, chooses the
// program: tessel.f3dex, tessel.f3d or tessel.f3dex2. Paths given with -f are taken inside a private folder
// that holds the file "data" (the input bytes) and the folder "dir".

namespace {

const char *const tokens[] = {"-d",        "-f",         "-a",          "-n",      "-g",     "-p",
                              "-r",        "-i",         "-x",          "-dc",     "-",      "data",
                              "dir",       "0x7FFFFFFF", "0x80000000",  "--help",  "-h",     "--version",
                              "--symbols", "--name",     "--microcode", "f3d_old", "f3dex2", "--json"};
constexpr size_t TOKEN_COUNT = sizeof tokens / sizeof tokens[0];
constexpr size_t MAX_ARGUMENTS = 64;

struct harness {
    std::string folder;
    std::string data_path;
    int data_fd;
    int out_fd; // memory files that catch standard output and error
    int err_fd;
    int full_fd;
    int saved_in, saved_out, saved_err;
};

harness h;
int growths_left;

void *failing_realloc(void *block, size_t bytes)
{
    if (growths_left <= 0)
        return nullptr;
    --growths_left;
    return std::realloc(block, bytes);
}

void check(bool ok, const char *what)
{
    if (!ok) {
        dprintf(h.saved_err, "fuzz_command_line: %s\n", what);
        std::abort();
    }
}

void remove_folder()
{
    unlink(h.data_path.c_str());
    rmdir((h.folder + "/dir").c_str());
    rmdir(h.folder.c_str());
}

std::string contents(int fd)
{
    std::string text;
    char buf[65536];
    off_t at = 0;
    for (ssize_t got; (got = pread(fd, buf, sizeof buf, at)) > 0; at += got)
        text.append(buf, static_cast<size_t>(got));
    return text;
}

bool starts_with(const std::string &text, const char *prefix) { return text.rfind(prefix, 0) == 0; }

bool ends_with(const std::string &text, const char *suffix)
{
    size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// What the option scan will see: the -f and --symbols parameters,
// rewritten to lie in the private folder, and whether -g was given.
bool confine_paths(std::vector<std::string> *args)
{
    bool dynamic = false;
    for (size_t i = 0; i < args->size(); ++i) {
        const std::string &arg = (*args)[i];
        bool flag = arg == "-x" || arg == "-i" || arg == "-dc" || arg == "-p" || arg == "-r" || arg == "-d";
        bool takes_parameter =
            arg == "-g" || arg == "-n" || arg == "-a" || arg == "-f" || arg == "--symbols" || arg == "--name";
        if (!flag && !takes_parameter)
            break;
        if (!takes_parameter || i + 1 >= args->size())
            continue;
        if (arg == "-g")
            dynamic = true;
        std::string &parameter = (*args)[++i];
        if ((arg == "-f" && parameter != "-" && !parameter.empty()) || arg == "--symbols") {
            for (char &c : parameter)
                if (c == '/')
                    c = '_';
            parameter = h.folder + "/" + parameter;
        }
    }
    return dynamic;
}

void redirect_stdin(uint8_t mode, const uint8_t *bytes, size_t size)
{
    if (mode == 0) {
        int fds[2];
        check(pipe(fds) == 0, "pipe");
        check(write(fds[1], bytes, size) == static_cast<ssize_t>(size), "write to the pipe");
        close(fds[1]);
        dup2(fds[0], 0);
        close(fds[0]);
    } else if (mode == 2) {
        close(0);
    } else {
        int fd = open(mode == 1 ? h.data_path.c_str() : h.folder.c_str(), O_RDONLY);
        check(fd >= 0, "open standard input");
        dup2(fd, 0);
        close(fd);
    }
    clearerr(stdin);
    __fpurge(stdin);
}

void redirect_stdout(uint8_t setup)
{
    for (int fd : {h.out_fd, h.err_fd}) {
        ftruncate(fd, 0);
        lseek(fd, 0, SEEK_SET);
    }
    if ((setup & 8) != 0)
        close(1);
    else
        dup2((setup & 4) != 0 ? h.full_fd : h.out_fd, 1);
    dup2(h.err_fd, 2);
    clearerr(stdout);
    clearerr(stderr);
}

void restore_streams()
{
    __fpurge(stdout);
    clearerr(stdout);
    clearerr(stderr);
    dup2(h.saved_in, 0);
    dup2(h.saved_out, 1);
    dup2(h.saved_err, 2);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char folder[] = "/tmp/tessel-fuzz-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        std::abort();
    h.folder = folder;
    h.data_path = h.folder + "/data";
    mkdir((h.folder + "/dir").c_str(), 0700);
    h.data_fd = open(h.data_path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
    h.out_fd = memfd_create("stdout", 0);
    h.err_fd = memfd_create("stderr", 0);
    h.full_fd = open("/dev/full", O_WRONLY);
    h.saved_in = dup(0);
    h.saved_out = dup(1);
    h.saved_err = dup(2);
    if (h.data_fd < 0 || h.out_fd < 0 || h.err_fd < 0 || h.full_fd < 0 || h.saved_in < 0 || h.saved_out < 0 ||
        h.saved_err < 0)
        std::abort();
    // Reports of the sanitizers reach the real standard error also while
    // the program's is redirected.
    __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(h.saved_err)));
    std::atexit(remove_folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    uint8_t setup = size > 0 ? data[0] : 0;
    size_t at = size > 0 ? 1 : 0;

    std::vector<std::string> args;
    std::string current;
    bool more = at < size;
    for (; at < size && data[at] != 0xFF; ++at) {
        if (data[at] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[at]);
        }
    }
    if (more)
        args.push_back(current);
    if (args.size() > MAX_ARGUMENTS)
        args.resize(MAX_ARGUMENTS);
    for (auto &arg : args)
        if (arg.size() == 1 && static_cast<uint8_t>(arg[0]) <= TOKEN_COUNT)
            arg = tokens[arg[0] - 1];
    bool dynamic = confine_paths(&args);
    bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    bool answered = !args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "--version");

    const uint8_t *bytes = at < size ? data + at + 1 : data + size;
    size_t n_bytes = static_cast<size_t>(data + size - bytes);
    ftruncate(h.data_fd, 0);
    check(pwrite(h.data_fd, bytes, n_bytes, 0) == static_cast<ssize_t>(n_bytes), "write the data file");

    const tessel::microcode *microcodes[] = {&tessel::microcode_f3dex, &tessel::microcode_f3d,
                                             &tessel::microcode_f3dex2};
    const tessel::microcode &ucode = *microcodes[size > 0 ? data[size - 1] % 3 : 0];
    std::vector<char *> argv;
    std::string program = ucode.program;
    std::string prefix = program + ": ";
    argv.push_back(program.data());
    for (auto &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    bool failing = (setup >> 4) != 0;
    growths_left = (setup >> 4) - 1;
    tessel::vector_realloc_fn realloc_before = tessel::vector_realloc;
    if (failing)
        tessel::vector_realloc = failing_realloc;

    redirect_stdin(setup & 3, bytes, n_bytes);
    redirect_stdout(setup);
    int status = tessel::run_program(ucode, static_cast<int>(argv.size() - 1), argv.data());
    restore_streams();
    tessel::vector_realloc = realloc_before;

    std::string out = contents(h.out_fd);
    std::string err = contents(h.err_fd);
    check(status == 0 || status == 1 || status == -1, "status out of range");
    if (answered) {
        // The help or the version instead of a listing: printed whole, or
        // an error when standard output fails.
        bool version = args[0] == "--version";
        if (status == -1)
            check((setup & 12) != 0 && out.empty() && starts_with(err, prefix.c_str()), "help not written");
        else
            check(status == 0 && err.empty() && starts_with(out, version ? (program + " ").c_str() : "tessel-"),
                  "help or version without its text");
        return 0;
    }
    if (status == -1) {
        check(starts_with(err, prefix.c_str()) || starts_with(err, "tessel-0.6: "), "error without a diagnostic");
        check(ends_with(err, "\n"), "diagnostic without a newline");
    } else {
        check(err.empty(), "diagnostic for a run that succeeded");
    }

    // Only a run whose passes ran out of memory prints a listing and fails;
    // running out while loading prints none.
    bool out_of_memory = failing && err == prefix + "out of memory\n";
    bool listed = status != -1 || (out_of_memory && !out.empty());
    if (!listed)
        check(out.empty(), "a failed run printed a listing");
    else if ((setup & 12) != 0)
        check(status == -1 || dynamic, "listing to a failing standard output reported no error");
    else if (json && starts_with(out, "{\"mode\":\"listing\","))
        check(ends_with(out, "}\n"), "JSON document not whole");
    else if (dynamic)
        check(out.empty() || ends_with(out, ";\n"), "dynamic listing not ended by a statement");
    else
        check((starts_with(out, "{\n") && ends_with(out, "}\n")) ||
                  (starts_with(out, "Gfx ") && ends_with(out, "};\n")),
              "static listing without its braces");
    return 0;
}
