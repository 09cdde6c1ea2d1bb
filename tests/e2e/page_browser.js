// What the page scripts of the end-to-end tests share: headless Chromium on
// a fresh user data folder, and pages whose problems are collected: console
// errors, page errors, failed requests and responses of 400 or more (the
// site's missing favicon aside), each after a prefix.
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const puppeteer = require('puppeteer-core');

// Headless Chromium with the flags every script needs, and the script's own.
function launchBrowser(userDataDir, extraArgs = []) {
    return puppeteer.launch({
        executablePath: process.env.TRVO_CHROMIUM || '/usr/bin/chromium',
        ignoreDefaultArgs: true,
        pipe: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               ...extraArgs, '--user-data-dir=' + userDataDir, 'about:blank'],
    });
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

// A new page without cache whose problems go into the list.
async function watchedPage(browser, problems, prefix = '') {
    const page = await browser.newPage();
    await page.setCacheEnabled(false);
    page.on('console', (message) => {
        if (message.type() === 'error' && !ownFavicon(message.location().url || ''))
            problems.push(prefix + 'console error: ' + message.text());
    });
    page.on('pageerror', (error) => problems.push(prefix + 'page error: ' + error.message));
    page.on('requestfailed', (request) => {
        if (!ownFavicon(request.url()))
            problems.push(prefix + 'failed request: ' + request.url());
    });
    page.on('response', (response) => {
        if (response.status() >= 400 && !ownFavicon(response.url()))
            problems.push(prefix + 'failed request: ' + response.url() + ' ' + response.status());
    });
    return page;
}

module.exports = {launchBrowser, watchedPage, isLoopback, ownFavicon};
