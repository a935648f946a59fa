// A second PC for the two-process tests: adds 1 to a product's opening quantity again and again
// on the database file given, reporting what became of every save.
// Commands on stdin: "r" resumes (at least one attempt follows); "p" ends the attempt under way, answers "P
// <stored> <refused> <other>" and waits; "q" quits. "<refused>" counts the closed-month message, "<other>"
// any other outcome (a false answer without that message, another box).
#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "db/MainDb.h"
#include "master/products/OpeningStock.h"
#include "support/RecordingPresenter.h"

namespace {
const QString kClosedText = QStringLiteral(
    "한달이라도 마감된 경우 기초재고의 수량은 수정할 수 없습니다.\r\n기초수량을 수정할려면, 모든 마감을 "
    "해제하세요.");

// Commands from stdin read straight from the descriptor (no stdio buffer to hide them from poll).
class Commands {
public:
    // True when a whole command has come (waiting for one when wait is set); false at the end.
    bool next(std::string& line, bool wait) {
        for (;;) {
            const size_t nl = m_buf.find('\n');
            if (nl != std::string::npos) {
                line = m_buf.substr(0, nl);
                m_buf.erase(0, nl + 1);
                return true;
            }
            if (m_eof) return false;
            pollfd p{0, POLLIN, 0};
            if (!wait && poll(&p, 1, 0) <= 0) return false;
            char chunk[64];
            const ssize_t n = read(0, chunk, sizeof chunk);
            if (n <= 0) {
                m_eof = true;
                line = "q";
                return true;
            }
            m_buf.append(chunk, size_t(n));
        }
    }

private:
    std::string m_buf;
    bool m_eof = false;
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <database> <product code>\n", argv[0]);
        return 2;
    }
    RecordingPresenter rec;
    mainDb().open(QString::fromLocal8Bit(argv[1]), Connection::Mode::ReadWrite);
    const QString pcode = QString::fromLocal8Bit(argv[2]);
    OpeningStock stock(mainDb());
    long stored = 0, refused = 0, other = 0;
    Commands commands;
    std::string line;
    bool paused = true;  // waits for the first "r"
    bool tried = false;  // at least one attempt after every "r"
    for (;;) {
        if ((paused || tried) && commands.next(line, paused)) {
            if (line == "q") break;
            if (line == "p") {
                std::printf("P %ld %ld %ld\n", stored, refused, other);
                std::fflush(stdout);
                paused = true;
            } else if (line == "r") {
                paused = false;
                tried = false;
            }
            continue;
        }
        rec.clear();
        const bool ok = stock.saveOpeningQty(pcode, 1, 1, 1);
        tried = true;
        if (ok && rec.entries.empty())
            ++stored;
        else if (!ok && rec.entries.size() == 1 && rec.lastText() == kClosedText)
            ++refused;
        else
            ++other;
        // A person edits far slower than this loop: leave the file free for a moment, so that the
        // other PC's closing is not starved of the write lock on a loaded machine.
        usleep(2000);
    }
    mainDb().close();
    return 0;
}
