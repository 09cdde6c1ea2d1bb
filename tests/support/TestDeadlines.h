#pragma once

// The suite's deadlines, each well inside the one around it:
//   one condition a test waits for (a window shown, a focus taken, an
//   answer, a wait of a page script)
//   < one page script driving headless Chromium, its waits included
//   < one test function (a row of its data, with init and cleanup):
//     QtTest's watchdog, which every test main sets from here
//   < one test program: CTest's timeout.
// A deadline only stops what hangs: eight copies of a browser test on a
// loaded machine take many times what one takes alone.
// CMake (cmake/AppTargets.cmake) and the page scripts
// (tests/e2e/page_browser.js) read the numbers from this file: keep each
// "constexpr int NAME = <number>;" on one line.
constexpr int TEST_WAIT_MS = 60000;
constexpr int TEST_PAGE_SCRIPT_MS = 300000;
constexpr int TEST_FUNCTION_MS = 900000;
constexpr int TEST_PROGRAM_S = 2700;

static_assert(TEST_WAIT_MS < TEST_PAGE_SCRIPT_MS && TEST_PAGE_SCRIPT_MS < TEST_FUNCTION_MS &&
                  TEST_FUNCTION_MS < TEST_PROGRAM_S * 1000,
              "each deadline fits inside the one around it");
