// tvgen FOLDER [COUNT]: writes a data folder with COUNT (default 10000) transactions, to try the
// program on a large register: tessavorn FOLDER
#include "RegisterGenerator.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tvgen FOLDER [COUNT]\n");
        return 2;
    }
    const int count = args.size() > 2 ? args[2].toInt() : 10000;
    const QString failure = tv::bench::generateDataFolder(args[1], count);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        return 1;
    }
    std::printf("%d transactions written to %s\n", count, qPrintable(args[1]));
    return 0;
}
