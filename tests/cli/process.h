// Runs the built disassembler as a child process with given arguments and
// standard input, and collects its standard output, standard error and
// exit status. TESSEL_WRAPPER, when set, is a command put before the
// program, such as a memory checker, its words separated by blanks.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

namespace tessel::test {

struct process_result {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or 128 + signal
};

enum class stdin_mode {
    pipe,   // the input bytes through a pipe (seeking fails)
    closed, // standard input closed
};

struct process_setup {
    std::vector<std::string> args; // after the program name
    std::string input;             // bytes on standard input
    stdin_mode in = stdin_mode::pipe;
    const char *stdout_path = nullptr; // write standard output to this file instead
    bool close_stdout = false;         // start with standard output closed
    bool close_stderr = false;         // start with standard error closed
};

// The words of TESSEL_WRAPPER, none when it is unset.
inline std::vector<std::string> wrapper_words()
{
    std::vector<std::string> words;
    const char *text = std::getenv("TESSEL_WRAPPER");
    std::string word;
    for (const char *p = text != nullptr ? text : "";; ++p) {
        if (*p == ' ' || *p == '\0') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
            if (*p == '\0')
                break;
        } else {
            word += *p;
        }
    }
    return words;
}

inline process_result run_process(const char *program, const process_setup &setup)
{
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        std::abort();

    std::vector<std::string> argv_text = wrapper_words();
    bool wrapped = !argv_text.empty();
    argv_text.push_back(program);
    argv_text.insert(argv_text.end(), setup.args.begin(), setup.args.end());
    std::vector<char *> argv;
    for (auto &a : argv_text)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        if (setup.in == stdin_mode::closed)
            close(0);
        else
            dup2(in[0], 0);
        if (setup.close_stdout) {
            close(1);
        } else if (setup.stdout_path != nullptr) {
            int fd = open(setup.stdout_path, O_WRONLY);
            dup2(fd, 1);
            close(fd);
        } else {
            dup2(out[1], 1);
        }
        if (setup.close_stderr)
            close(2);
        else
            dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        signal(SIGPIPE, SIG_DFL);
        if (wrapped)
            execvp(argv[0], argv.data());
        else
            execv(program, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);

    process_result result;
    size_t written = 0;
    int in_fd = in[1];
    if (setup.input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    bool out_open = true, err_open = true;
    char buf[65536];
    while (out_open || err_open) {
        pollfd fds[3];
        int n = 0;
        int out_i = -1, err_i = -1, in_i = -1;
        if (out_open) {
            fds[n] = {out[0], POLLIN, 0};
            out_i = n++;
        }
        if (err_open) {
            fds[n] = {err[0], POLLIN, 0};
            err_i = n++;
        }
        if (in_fd >= 0) {
            fds[n] = {in_fd, POLLOUT, 0};
            in_i = n++;
        }
        if (poll(fds, n, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (in_i >= 0 && fds[in_i].revents != 0) {
            ssize_t w = write(in_fd, setup.input.data() + written, setup.input.size() - written);
            if (w > 0)
                written += static_cast<size_t>(w);
            if (w <= 0 || written == setup.input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
        if (out_i >= 0 && fds[out_i].revents != 0) {
            ssize_t r = read(out[0], buf, sizeof buf);
            if (r > 0)
                result.out.append(buf, static_cast<size_t>(r));
            else
                out_open = false;
        }
        if (err_i >= 0 && fds[err_i].revents != 0) {
            ssize_t r = read(err[0], buf, sizeof buf);
            if (r > 0)
                result.err.append(buf, static_cast<size_t>(r));
            else
                err_open = false;
        }
    }
    if (in_fd >= 0)
        close(in_fd);
    close(out[0]);
    close(err[0]);

    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        result.status = 128 + WTERMSIG(wstatus);
    return result;
}

} // namespace tessel::test
