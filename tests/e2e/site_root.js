// Opens the root of a site in headless Chromium as a visitor does, lets the
// page send the browser on (the language index of a multilingual site goes
// to a home page), and prints as JSON where the browser ended: the path, the
// answer code of that document, and the problems met on the way (console
// and page errors, failed requests, answers of 400 or more other than the
// final document's own). The exit code is 0 when the script ran. Usage:
//   node site_root.js <root url> <fresh user data folder>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchProblems, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: site_root.js <root url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--disable-quic']);
    try {
        const page = await browser.newPage();
        await page.setCacheEnabled(false);
        const problems = [];
        const documents = [];
        page.on('response', (response) => {
            const request = response.request();
            if (request.isNavigationRequest() && request.frame() === page.mainFrame())
                documents.push({url: response.url(), status: response.status()});
        });
        // The answer code of a document is read from its response, which
        // the listener above has noted by the time the problems are looked at.
        const ownDocument = (address) => documents.some((document) => document.url === address);
        watchProblems(page, (text) => problems.push(text), (address) => !ownDocument(address));
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS}).catch(() => {});
        // A page that sends the browser on starts another load.
        await page.waitForNetworkIdle({idleTime: 500, timeout: WAIT_MS}).catch(() => {});
        await page.waitForFunction(() => document.readyState === 'complete', {timeout: WAIT_MS});
        const last = documents.length ? documents[documents.length - 1] : {url: page.url(), status: 0};
        console.log(JSON.stringify({path: new URL(last.url).pathname, status: last.status, problems}));
        return 0;
    } finally {
        await browser.close();
    }
}

main().then((code) => process.exit(code), (error) => {
    console.log('site_root.js: ' + error.message);
    process.exit(3);
});
