// The test entry of the window tests: GoogleTest inside the program's own application object, so
// that errors reach the player's message box as in the program.
#include "ui/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests at build time, where no display may be set up; listing needs none.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    tavolux::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
