// The benchmark runner: generates the inputs, then times tessel against a
// baseline command side by side (alternating runs, median of each) and
// prints commands per second, the ratio tessel/baseline, peak memory and
// whether each case meets its targets. The model mode is timed per byte of
// output against the plain listing of the same lists, on one processor.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/macro.h"

namespace {

// seconds is wall time from before the fork to after the wait, so process start and exit count.
// peak_kib is in KiB, the unit Linux uses for ru_maxrss. status is the exit code, or 128 plus the
// signal number for a killed process, such as 139 for signal 11.
struct run_result {
    double seconds;
    long peak_kib;
    int status;
};

// How a command runs: on every processor the runner has or on one, and
// with its standard output to /dev/null or to a file.
struct run_place {
    int processor;   // -1 for any
    const char *out; // null for /dev/null
};

run_result run_once(const std::vector<std::string> &argv_text, run_place place = {-1, nullptr})
{
    std::vector<char *> argv;
    for (const auto &a : argv_text)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (place.processor >= 0) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(place.processor, &one);
            if (sched_setaffinity(0, sizeof one, &one) != 0)
                _exit(126);
        }
        int null_fd = open("/dev/null", O_RDWR);
        int out_fd = place.out != nullptr ? open(place.out, O_WRONLY | O_CREAT | O_TRUNC, 0644) : null_fd;
        dup2(null_fd, 0);
        dup2(out_fd, 1);
        close(null_fd);
        if (out_fd != null_fd)
            close(out_fd);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 1, 2, 3, 4 gives 2.5. v must hold at least one value.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct bench_case {
    std::string name;
    // Used only for the printed count and the rate, not passed to either program.
    long commands;
    std::vector<std::string> tessel;
    std::vector<std::string> baseline;
    std::string baseline_name;
    double max_ratio;    // the target ratio, 0 for none
    double max_peak_mib; // the target peak memory, 0 for none
};

// The targets of a case and, after each, whether the run meets it.
std::string verdict(const bench_case &c, double ratio, double peak_mib)
{
    // Stays empty for a case with neither target, which leaves the last column blank.
    std::string text;
    char part[64];
    if (c.max_ratio > 0) {
        std::snprintf(part, sizeof part, "ratio <= %g %s", c.max_ratio, ratio <= c.max_ratio ? "met" : "MISSED");
        text += part;
    }
    if (c.max_peak_mib > 0) {
        std::snprintf(part, sizeof part, "%speak <= %.0f MiB %s", text.empty() ? "" : ", ", c.max_peak_mib,
                      peak_mib <= c.max_peak_mib ? "met" : "MISSED");
        text += part;
    }
    return text;
}

void run_case(const bench_case &c, int reps)
{
    std::vector<double> a, b;
    long a_peak = 0, b_peak = 0;
    run_once(c.tessel); // warm the page cache and the binaries
    run_once(c.baseline);
    // Taking turns spreads a slow phase of the machine over both programs instead of charging it
    // to one.
    for (int i = 0; i < reps; ++i) {
        run_result ra = run_once(c.tessel);
        run_result rb = run_once(c.baseline);
        // Status 1 from the measured program is accepted, while the baseline has to return 0. One
        // failed run drops the whole case: a single line is printed and the figures gathered so
        // far are discarded.
        if (ra.status > 1 || rb.status != 0) {
            std::printf("%-34s  failed (tessel status %d, %s status %d)\n", c.name.c_str(), ra.status,
                        c.baseline_name.c_str(), rb.status);
            return;
        }
        a.push_back(ra.seconds);
        b.push_back(rb.seconds);
        a_peak = std::max(a_peak, ra.peak_kib);
        b_peak = std::max(b_peak, rb.peak_kib);
    }
    double ta = median(a), tb = median(b);
    // A ratio below 1 means tessel was faster. The rate is in millions: 1,000,000 commands in 0.05
    // s print as 20. Peaks go from KiB to MiB, and the verdict looks at tessel's peak only.
    std::printf("%-34s %9ld %9.4f %9.4f %-6s %7.3f %9.2f %8.1f %8.1f   %s\n", c.name.c_str(), c.commands, ta, tb,
                c.baseline_name.c_str(), ta / tb, c.commands / ta / 1e6, a_peak / 1024.0, b_peak / 1024.0,
                verdict(c, ta / tb, a_peak / 1024.0).c_str());
    // Shows each row as soon as its case is done, even when the output goes to a pipe or file.
    std::fflush(stdout);
}

long file_size(const std::string &path);

// A case timed per byte of output, both commands on one processor: the
// time per output byte of each and their ratio, which the target bounds.
struct per_byte_case {
    std::string name;
    long commands;
    std::vector<std::string> tessel;
    std::vector<std::string> baseline;
    std::string tessel_what, baseline_what;
    double max_ratio;
};

// The first processor the runner may use.
int first_processor()
{
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0)
        return 0;
    for (int n = 0; n < CPU_SETSIZE; ++n)
        if (CPU_ISSET(n, &cpus))
            return n;
    return 0;
}

void run_per_byte_case(const per_byte_case &c, int reps, const std::string &work)
{
    int processor = first_processor();
    std::string a_out = work + "/per_byte_tessel.out", b_out = work + "/per_byte_base.out";
    run_result first_a = run_once(c.tessel, {processor, a_out.c_str()}); // also warms the caches
    run_result first_b = run_once(c.baseline, {processor, b_out.c_str()});
    long a_bytes = file_size(a_out), b_bytes = file_size(b_out);
    std::remove(a_out.c_str());
    std::remove(b_out.c_str());
    std::vector<double> a, b;
    long a_peak = 0, b_peak = 0;
    for (int i = 0; i < reps && first_a.status == 0 && first_b.status == 0 && a_bytes > 0 && b_bytes > 0; ++i) {
        run_result ra = run_once(c.tessel, {processor, nullptr});
        run_result rb = run_once(c.baseline, {processor, nullptr});
        if (ra.status != 0 || rb.status != 0) {
            first_a.status = ra.status;
            first_b.status = rb.status;
            break;
        }
        a.push_back(ra.seconds);
        b.push_back(rb.seconds);
        a_peak = std::max(a_peak, ra.peak_kib);
        b_peak = std::max(b_peak, rb.peak_kib);
    }
    if (a.empty()) {
        std::printf("%-34s  failed (%s status %d, %s status %d)\n", c.name.c_str(), c.tessel_what.c_str(),
                    first_a.status, c.baseline_what.c_str(), first_b.status);
        return;
    }
    double ta = median(a), tb = median(b);
    double a_ns = ta * 1e9 / static_cast<double>(a_bytes), b_ns = tb * 1e9 / static_cast<double>(b_bytes);
    double ratio = a_ns / b_ns;
    std::printf("%-34s %9ld %9.4f %9.4f %-6s %7.3f %9.2f %8.1f %8.1f   ratio per byte <= %g %s\n", c.name.c_str(),
                c.commands, ta, tb, "plain", ratio, c.commands / ta / 1e6, a_peak / 1024.0, b_peak / 1024.0,
                c.max_ratio, ratio <= c.max_ratio ? "met" : "MISSED");
    std::printf("%-34s   on processor %d: %s %.3f ns per output byte (%ld bytes), %s %.3f ns per output byte "
                "(%ld bytes)\n",
                "", processor, c.tessel_what.c_str(), a_ns, a_bytes, c.baseline_what.c_str(), b_ns, b_bytes);
    std::fflush(stdout);
}

long file_size(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    // -1 stands for a file that cannot be opened.
    if (f == nullptr)
        return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
}

// The first count commands of a file as hexadecimal arguments of at most
// max_chars digits each.
std::vector<std::string> hex_arguments(const std::string &path, long count, size_t max_chars)
{
    // Starts with one empty string so that back() is valid from the first command on.
    std::vector<std::string> args(1);
    std::FILE *f = std::fopen(path.c_str(), "rb");
    unsigned char command[8];
    static const char digits[] = "0123456789ABCDEF";
    for (long i = 0; i < count && std::fread(command, 1, 8, f) == 8; ++i) {
        // A new argument begins only between commands, so none is split. With a limit of 131070,
        // an argument holds 8191 commands or 131,056 digits, and 50,000 commands fill seven
        // arguments.
        if (args.back().size() + 16 > max_chars)
            args.emplace_back();
        for (unsigned char byte : command) {
            args.back() += digits[byte >> 4];
            args.back() += digits[byte & 15];
        }
    }
    std::fclose(f);
    return args;
}

// Ends the whole benchmark, since the cases cannot run without their inputs.
void check(int status, const char *what)
{
    if (status != 0) {
        std::fprintf(stderr, "bench: %s failed\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <tessel> <floor> <generator> <work dir> [repetitions [case name part]]\n",
                     argv[0]);
        return 2;
    }
    std::string tessel = argv[1], floor = argv[2], generate = argv[3], work = argv[4];
    int reps = argc > 5 ? std::atoi(argv[5]) : 5;
    // Only the cases whose names hold this text, when given.
    std::string only = argc > 6 ? argv[6] : "";
    auto wanted = [&only](const std::string &name) { return name.find(only) != std::string::npos; };

    std::string mixed = work + "/mixed.bin", small = work + "/small.bin", rom = work + "/rom.bin";
    const long rom_offset = 0x00A30000, rom_commands = 20000;
    check(run_once({generate, "list", "1000000", "1", mixed}).status, "generating the mixed list");
    check(run_once({generate, "list", "300", "2", small}).status, "generating the small list");
    check(run_once({generate, "rom", "67108864", "3", rom, std::to_string(rom_offset), std::to_string(rom_commands)})
              .status,
          "generating the ROM");
    std::string symbols = work + "/symbols.txt";
    check(run_once({generate, "symbols", "100000", symbols}).status, "generating the symbols");
    // The lists of the other two microcodes, for their programs beside
    // tessel.f3dex.
    std::string folder = tessel.substr(0, tessel.rfind('/') + 1);
    std::string f3d = folder + "tessel.f3d", f3dex2 = folder + "tessel.f3dex2";
    std::string f3d_list = work + "/mixed_f3d.bin", f3dex2_list = work + "/mixed_f3dex2.bin";
    check(run_once({generate, "list-f3d", "1000000", "1", f3d_list}).status, "generating the Fast3D list");
    check(run_once({generate, "list-f3dex2", "1000000", "1", f3dex2_list}).status, "generating the F3DEX2 list");

    // A model image: its lists and data as segments 6 and 5, and the same
    // lists as one list for the plain listing.
    std::string model_lists = work + "/model_lists.bin", model_data = work + "/model_data.bin",
                model_flat = work + "/model_flat.bin";
    const long model_commands = 1000000;
    check(
        run_once({generate, "model", std::to_string(model_commands), "1", model_lists, model_data, model_flat}).status,
        "generating the model image");
    std::string own_lists = work + "/own_lists.bin", own_data = work + "/own_data.bin",
                own_flat = work + "/own_flat.bin";
    check(run_once({generate, "model-own-vertices", std::to_string(model_commands), "1", own_lists, own_data, own_flat})
              .status,
          "generating the model image whose lists have vertices of their own");

    std::vector<std::string> hex_cmd = {tessel, "-d"};
    for (auto &arg : hex_arguments(mixed, 50000, 131070))
        hex_cmd.push_back(arg);

    // The listing runs on one thread; the figures still tell how many
    // processors the machine gave, since others' work shows in them.
    cpu_set_t cpus;
    int processors = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    std::printf("tessel benchmark, %d runs each after a warm-up, medians; peak memory is the largest run's; "
                "%d processors\n",
                reps, processors);
    std::printf("%-34s %9s %9s %9s %-6s %7s %9s %8s %8s   %s\n", "case", "commands", "tessel s", "base s", "base",
                "ratio", "Mcmd/s", "peak MiB", "base MiB", "target");
    // Memory: at most the input, the list of one record per command and
    // 16 MiB; for the ROM, the file and 16 MiB.
    const double mib = 1048576.0;
    const double mixed_peak = (file_size(mixed) + 1000000.0 * sizeof(tessel::macro_rec)) / mib + 16;
    const double rom_peak = file_size(rom) / mib + 16;
    const bench_case cases[] = {
        {"1 mixed list, static", 1000000, {tessel, "-f", mixed}, {floor, mixed}, "floor", 0.5, mixed_peak},
        {"1 mixed list, -p -r", 1000000, {tessel, "-p", "-r", "-f", mixed}, {floor, mixed}, "floor", 0, mixed_peak},
        {"1 mixed list, -g glistp++",
         1000000,
         {tessel, "-g", "glistp++", "-f", mixed},
         {floor, mixed},
         "floor",
         0,
         mixed_peak},
        {"2 300-command list", 300, {tessel, "-f", small}, {"cat", small}, "cat", 1.3, 0},
        {"3 64 MiB ROM, list at an offset",
         rom_commands + 1,
         {tessel, "-a", std::to_string(rom_offset), "-f", rom},
         {"cat", rom},
         "cat",
         1.5,
         rom_peak},
        {"4 50,000 commands as -d hex", 50000, hex_cmd, {tessel, "-n", "50000", "-f", mixed}, "-f", 0, 0},
        // Reading 100,000 symbols, against listing nothing at all.
        {"5 100,000 symbols, no commands", 0, {tessel, "--symbols", symbols, "-d"}, {tessel, "-d"}, "none", 0, 0},
        {"6 mixed list, addresses named",
         1000000,
         {tessel, "--symbols", symbols, "-f", mixed},
         {tessel, "-f", mixed},
         "plain",
         1.5,
         mixed_peak + 16},
        {"7 Fast3D list, tessel.f3d", 1000000, {f3d, "-f", f3d_list}, {floor, f3d_list}, "floor", 0.5, mixed_peak},
        {"8 F3DEX2 list, tessel.f3dex2",
         1000000,
         {f3dex2, "-f", f3dex2_list},
         {floor, f3dex2_list},
         "floor",
         0.5,
         mixed_peak},
        // The document of records as data, against the plain listing; its
        // records stream out, so it needs no more memory than the listing.
        {"9 mixed list, --json",
         1000000,
         {tessel, "--json", "-f", mixed},
         {tessel, "-f", mixed},
         "plain",
         0,
         mixed_peak},
    };
    for (const auto &c : cases)
        if (wanted(c.name))
            run_case(c, reps);
    // The model mode against the plain listing of the same lists, per byte
    // of output: the model's file holds its data beside the lists.
    // In the first image the lists share 4096 vertex arrays, so that the
    // file is mostly list text; in the second each list draws vertices of
    // its own, as a model's meshes do.
    auto model_case = [&](const char *name, const std::string &lists, const std::string &data,
                          const std::string &flat) {
        return per_byte_case{name,
                             file_size(lists) / 8,
                             {tessel, "--segment", "6=" + lists, "--segment", "5=" + data, "--follow", "0x06000000"},
                             {tessel, "-f", flat},
                             "model mode",
                             "plain listing of the same lists",
                             1.0};
    };
    const per_byte_case model_cases[] = {
        model_case("10 model image, model mode", model_lists, model_data, model_flat),
        model_case("11 model, lists' own vertices", own_lists, own_data, own_flat),
    };
    for (const auto &c : model_cases)
        if (wanted(c.name))
            run_per_byte_case(c, reps, work);
    std::printf("input sizes: mixed %ld bytes, small %ld bytes, ROM %ld bytes; -d arguments: %zu\n", file_size(mixed),
                file_size(small), file_size(rom), hex_cmd.size() - 2);
    return 0;
}
