// The resolution a CUPS queue reports: the starred default of its "Resolution" option in the
// output of `lpoptions -l`, else the default resolution of the PPD its server hands out.
#include <gtest/gtest.h>

#include "CupsQueue.h"
#include "print/engine/CupsPpd.h"
#include "print/engine/PrnResolution.h"

TEST(PrnResolution, TheQueuesDefaultResolutionIsTheStarredOne) {
    const struct {
        const char* output;
        int dpi;
    } cases[] = {
        {"PageSize/Media Size: *Letter A4\nResolution/Output Resolution: 150dpi *300dpi 600dpi 1200dpi\n",
         300},
        {"Resolution/Resolution: *203dpi 300dpi\n", 203},
        {"Resolution/Print Density: 203x203dpi *300x300dpi\n", 300},
        {"Resolution: 150dpi *600x1200dpi\n", 600},
        // dots per millimetre: 12 x 25.4 = 304.8, 8 x 25.4 = 203.2
        {"Resolution/Resolution: 8dpmm *12dpmm 24dpmm\n", 305},
        {"Resolution/Resolution: *8x8dpmm 12dpmm\n", 203},
        {"Resolution/Resolution: *12dots 8dpmm\n", 0},
        // another option's starred value, no star, no such option
        {"cupsPrintQuality/Quality: *300dpi\nResolution/Output Resolution: 150dpi 300dpi\n", 0},
        {"MediaType/Media: *Plain\nPageSize/Size: *w144h72\n", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(prnDefaultResolution(QString::fromLatin1(c.output)), c.dpi);
    }
}

// The PPD's default resolution: the "*DefaultResolution" line alone, not a choice of the option.
TEST(PrnResolution, ThePpdsDefaultResolutionIsItsDefaultLine) {
    const struct {
        const char* ppd;
        int dpi;
    } cases[] = {
        {"*PPD-Adobe: \"4.3\"\n*OpenUI *Resolution/Output Resolution: PickOne\n*DefaultResolution: 300dpi\n"
         "*Resolution 150dpi/150 DPI: \"<</HWResolution[150 150]>>setpagedevice\"\n",
         300},
        {"*DefaultResolution: 203x203dpi\r\n", 203},
        {"*OpenUI *Resolution/Resolution: PickOne\n*DefaultResolution: 12dpmm\n*Resolution 8dpmm/203 DPI: "
         "\"\"\n",
         305},
        {"*DefaultResolution: 24x24dpmm\n", 610},
        {"*Resolution 600dpi/600 DPI: \"\"\n*DefaultResolution:600dpi\n", 600},
        {"*DefaultColorModel: Gray\n*Resolution 300dpi/300 DPI: \"\"\n", 0},  // no default line
        {"*% *DefaultResolution: 300dpi\n", 0},                               // a comment
        {"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppd);
        EXPECT_EQ(ppdDefaultResolution(QString::fromLatin1(c.ppd)), c.dpi);
    }
}

// The suite's queue on a server reached only through its socket (where `lpoptions -l` finds no
// PPD): its resolution is read from the PPD the server hands out.
TEST(PrnResolution, AQueueOfASocketOnlyServerReportsItsPpdsResolution) {
    const CupsQueue q;
    if (!q.available()) GTEST_SKIP() << CupsQueue::missing();
    EXPECT_FALSE(cupsQueuePpd(q.name).isEmpty());
    EXPECT_EQ(prnPrinterDpi(q.name), 300);
    EXPECT_EQ(cupsQueuePpd(QStringLiteral("NoSuchQueue")), QString());
    EXPECT_EQ(prnPrinterDpi(QStringLiteral("NoSuchQueue")), 0);
}
