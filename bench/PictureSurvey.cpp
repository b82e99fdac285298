// Loads picture files as the window's Load Image does, one child process per file, so that a
// crash or a hang is counted and the run goes on. Reads file paths from standard input, one a
// line; writes for each a tab-separated line: the path, ok | refused | crash | hang, the message
// of a refusal, the milliseconds of the load. The board's square of each loaded file goes into
// the output folder as <md5 of the path>.png, for bench/picture_survey.py to compare with other
// readers. Not a test: it measures files that are not the project's.
//
//   picture_survey OUTPUT_FOLDER [SECONDS_BEFORE_A_HANG] < list

#include "ui/Application.h"
#include "ui/LoadBoardSquare.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QString>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

// The side of the board's square at a device pixel ratio of 1.
constexpr int Side = 280;

// Tabs and line breaks of a message would break the line's columns.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The child: loads one file into the square the window has before its first load, and prints
// the outcome's columns after the path.
int LoadOne(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tavolux::TApplication application(argc, argv);
    const QString path = QString::fromLocal8Bit(argv[2]);
    QElapsedTimer clock;
    clock.start();
    std::string outcome;
    try {
        const QImage square = tavolux::LoadBoardSquare(path, Side, QImage());
        outcome = "ok\t";
        if (!square.save(QString::fromLocal8Bit(argv[3]), "PNG"))
            outcome = "refused\tthe survey could not save the square";
    } catch (const std::exception& error) {
        outcome = "refused\t" + OneLine(error.what());
    }
    std::printf("%s\t%lld\n", outcome.c_str(), static_cast<long long>(clock.elapsed()));
    std::fflush(stdout);
    // The application's end is no part of the load; a crash in it would count as the file's.
    std::_Exit(0);
}

std::string SquarePath(const std::string& folder, const std::string& path)
{
    const QByteArray md5 =
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Md5);
    return folder + "/" + md5.toHex().toStdString() + ".png";
}

// Runs the child for one file and gives the outcome's columns; a child that does not answer
// within the time is killed and counted as a hang.
std::string Survey(const char* self, const std::string& path, const std::string& folder,
                   int seconds)
{
    int out[2];
    if (pipe(out) != 0)
        return "crash\tthe survey could not make a pipe\t0";
    const std::string square = SquarePath(folder, path);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--one", path.c_str(), square.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string answer;
    bool hung = false;
    pollfd wait{out[0], POLLIN, 0};
    char buffer[4096];
    for (;;) {
        const auto spent = std::chrono::steady_clock::now() - start;
        const int left =
            seconds * 1000 -
            static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count());
        if (left <= 0 || poll(&wait, 1, left) == 0) {
            hung = true;
            break;
        }
        const ssize_t read = ::read(out[0], buffer, sizeof buffer);
        if (read <= 0)
            break;
        answer.append(buffer, static_cast<size_t>(read));
    }
    close(out[0]);
    if (hung)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    if (hung)
        return "hang\t\t" + std::to_string(ms);
    // The answer is the last line the child printed: Qt and the libraries may print before it.
    while (!answer.empty() && answer.back() == '\n')
        answer.pop_back();
    const size_t lineStart = answer.rfind('\n');
    const std::string last = lineStart == std::string::npos ? answer : answer.substr(lineStart + 1);
    if (last.rfind("ok\t", 0) == 0 || last.rfind("refused\t", 0) == 0)
        return last;
    const std::string reason = WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                   : "exit " + std::to_string(WEXITSTATUS(status));
    return "crash\t" + reason + "\t" + std::to_string(ms);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--one")
        return LoadOne(argc, argv);
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: picture_survey OUTPUT_FOLDER [SECONDS_BEFORE_A_HANG] < list\n";
        return 2;
    }
    const std::string folder = argv[1];
    const int seconds = argc == 3 ? std::atoi(argv[2]) : 30;
    std::string path;
    while (std::getline(std::cin, path))
        if (!path.empty())
            std::cout << path << '\t' << Survey("/proc/self/exe", path, folder, seconds)
                      << std::endl;
    return 0;
}
