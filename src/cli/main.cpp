// "Vantimo": the command line when there are arguments, otherwise the window
// program in this process's place. This program maps Qt Core alone, so that a
// command-line run loads none of the window's libraries.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/commandline.h"
#include "common/language.h"

namespace {

// Where it lies beside this program, in the build tree as where installed;
// found from the program's own file, not from PATH or argv[0].
std::string WindowProgram()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / VANTIMO_WINDOW_PROGRAM).lexically_normal().string();
}

int StartWindow(char** argv)
{
    if (!vantimo::CanOpenWindow())
        return vantimo::ReportNoDisplay();  // Qt would abort
    const std::string program = WindowProgram();
    execv(program.c_str(), argv);
    const int error = errno;
    const std::string said = vantimo::Translated("CommandLine",
                                                 QT_TRANSLATE_NOOP("CommandLine",
                                                                   "Vantimo: okno sa nedá spustiť "
                                                                   "(%1): %2."))
                                 .arg(QString::fromLocal8Bit(program),
                                      QString::fromLocal8Bit(std::strerror(error)))
                                 .toStdString()
                             + '\n';
    std::fputs(said.c_str(), stderr);
    return vantimo::kExitNoDisplay;
}

}  // namespace

int main(int argc, char* argv[])
{
    vantimo::UseUserLanguage();
    if (argc > 1)
        return vantimo::RunCommandLine(argc, argv);
    return StartWindow(argv);
}
