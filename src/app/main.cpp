#include "platform/ui/GuardedApplication.h"
#include "register/ui/TessavornProgram.h"

#include <QApplication>
#include <sys/stat.h>

int main(int argc, char* argv[]) {
    // Everything the program writes (settings, saved filters, exports, the lock, the engine's
    // journals) is the user's alone.
    ::umask(077);
    tv::ui::GuardedApplication app(argc, argv);
    tv::ui::TessavornProgram program;
    if (program.start() == nullptr) {
        return 0;
    }
    return QApplication::exec();
}
