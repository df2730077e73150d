// SPDX-License-Identifier: MIT
#include "testsetup.h"

#include <QtQuickTest>

// QUICK_TEST_MAIN_WITH_SETUP, plus one more rule: a component warning that
// arrives outside any test function (while a test file is being compiled, say)
// still fails the run.
int main(int argc, char **argv)
{
    TestSetup setup(PLYVO_TEST_THEME);
    const char *name = PLYVO_TEST_THEME == 0 ? "plyvo_dark" : "plyvo_light";
    const int failed = quick_test_main_with_setup(argc, argv, name, nullptr, &setup);
    if (failed == 0 && moduleWarningCount() > 0) {
        fprintf(stderr, "FAIL: %d component warning(s) outside test functions\n", moduleWarningCount());
        return 1;
    }
    return failed;
}
