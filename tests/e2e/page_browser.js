// What the page scripts of the end-to-end tests share: headless Chromium on
// a fresh user data folder, pages whose problems are collected (see
// watchProblems), a visitor's pauses made of waits on the page (see
// visitorPause), and the suite's deadline of one wait (WAIT_MS).
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

// The deadline of one wait of a script (the browser's start, a page's load,
// a condition on the page): TEST_WAIT_MS of the suite's deadlines, read
// from the one file that writes them, so that each wait fits in the
// script's own deadline there.
const WAIT_MS = (() => {
    const deadlines = fs.readFileSync(path.join(__dirname, '..', 'support', 'TestDeadlines.h'), 'utf8');
    const found = /^constexpr int TEST_WAIT_MS = (\d+);$/m.exec(deadlines);
    if (!found)
        throw new Error('TestDeadlines.h names no TEST_WAIT_MS');
    return Number(found[1]);
})();

// Headless Chromium with the flags every script needs, and the script's own.
// Its start and every wait of its pages without a deadline of their own
// have WAIT_MS.
async function launchBrowser(userDataDir, extraArgs = []) {
    const browser = await puppeteer.launch({
        executablePath: process.env.TRVO_CHROMIUM || '/usr/bin/chromium',
        ignoreDefaultArgs: true,
        pipe: true,
        timeout: WAIT_MS,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               ...extraArgs, '--user-data-dir=' + userDataDir, 'about:blank'],
    });
    const newPage = browser.newPage.bind(browser);
    browser.newPage = async (...options) => {
        const page = await newPage(...options);
        page.setDefaultTimeout(WAIT_MS);
        return page;
    };
    return browser;
}

// Addresses without a host (data:, blob:, about:) stay in the page.
function isLoopback(address) {
    try {
        const parsed = new URL(address);
        return !parsed.hostname || parsed.hostname === '127.0.0.1';
    } catch (error) {
        return true;
    }
}

// A page without icon link makes Chromium ask the server for "/favicon.ico"
// on its own; that request is not the page's.
function ownFavicon(address) {
    try {
        return new URL(address).pathname === '/favicon.ico';
    } catch (error) {
        return false;
    }
}

// Whether the browser itself gave the request up: a picture no longer
// wanted once the viewport changed, the loads of a document the browser
// leaves for another. The site did nothing wrong there.
function givenUpByBrowser(request) {
    const failure = request.failure();
    return failure !== null && failure.errorText === 'net::ERR_ABORTED';
}

// Reports what the site does wrong in the page, each problem through
// report(text): console errors, page errors, answers of 400 or more and
// requests the network failed, those the browser gave up itself aside.
// Only the addresses that count (every one by default) are looked at, the
// site's missing favicon aside.
function watchProblems(page, report, counts = () => true) {
    const concerns = (address) => counts(address) && !ownFavicon(address);
    page.on('console', (message) => {
        if (message.type() === 'error' && concerns(message.location().url || ''))
            report('console error: ' + message.text());
    });
    page.on('pageerror', (error) => report('page error: ' + error.message));
    page.on('requestfailed', (request) => {
        if (concerns(request.url()) && !givenUpByBrowser(request))
            report('failed request: ' + request.url() + ' ' + request.failure().errorText);
    });
    page.on('response', (response) => {
        if (response.status() >= 400 && concerns(response.url()))
            report('failed request: ' + response.url() + ' ' + response.status());
    });
}

// A new page without cache whose problems (watchProblems) go into the list,
// each after the prefix.
async function watchedPage(browser, problems, prefix = '', counts = () => true) {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    watchProblems(page, (text) => problems.push(prefix + text), counts);
    return page;
}

// Runs in the page before its own scripts (page.evaluateOnNewDocument):
// keeps the timers the page set that have not run yet, so that a wait can
// be made on them.
function trackTimers() {
    const pending = new Set();
    const set = window.setTimeout;
    const clear = window.clearTimeout;
    window.setTimeout = function (handler, ...rest) {
        if (typeof handler !== 'function')
            return set.call(window, handler, ...rest);
        const id = set.call(window, function (...args) {
            pending.delete(id);
            return handler.apply(this, args);
        }, ...rest);
        pending.add(id);
        return id;
    };
    window.clearTimeout = function (id) {
        pending.delete(id);
        return clear.call(window, id);
    };
    window.trvoPendingTimers = () => [...pending];
}

// Makes the page keep its timers for visitorPause; called before the page
// is loaded.
function watchTimers(page) {
    return page.evaluateOnNewDocument(trackTimers);
}

// A visitor's pause before acting again on the page, each a wait on the page
// itself, never on the clock: "at once" waits for nothing; "a frame" for the
// page's next frame; "two frames" for the one after, the page painted with
// all it did by then; "timers run" for every timer the page had set by then
// to have run (watchTimers), then two frames.
const VISITOR_PAUSES = ['at once', 'a frame', 'two frames', 'timers run'];
async function visitorPause(page, pause) {
    const frames = (count) => page.evaluate((left) => new Promise((resolve) => {
        const next = () => (left-- > 0 ? requestAnimationFrame(next) : resolve());
        next();
    }), count);
    if (pause === 'at once')
        return;
    if (pause === 'a frame')
        return frames(1);
    if (pause === 'two frames')
        return frames(2);
    if (pause !== 'timers run')
        throw new Error('unknown pause ' + pause);
    await page.evaluate(() => {
        window.trvoAwaitedTimers = window.trvoPendingTimers();
    });
    await page.waitForFunction(() => {
        const pending = window.trvoPendingTimers();
        return window.trvoAwaitedTimers.every((id) => !pending.includes(id));
    }, {timeout: WAIT_MS});
    return frames(2);
}

module.exports = {launchBrowser, watchedPage, watchProblems, isLoopback, ownFavicon, watchTimers, visitorPause,
                  VISITOR_PAUSES, WAIT_MS};
