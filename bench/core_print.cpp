// The yardstick for the command line's whole process: a minimal Qt Core
// program that prints the text it is given, as the command line prints its
// table.
#include <cstdio>
#include <cstring>

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        std::fwrite(argv[1], 1, std::strlen(argv[1]), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
