// Loads a page in headless Chromium, every host but the loopback address
// unresolvable, waits until the network is idle and reports: the parallax
// blocks (their picture address and whether it loaded), the audio players
// dressed by the player library, the online-video frames and the sources of
// the video elements; every request that left the loopback address; and
// every console error, page error and failed request of the loopback site.
// Prints one JSON object:
//   {"problems": [...], "outside": [...], "loaded": [...], "parallax": [...], "plyr": n,
//    "frames": [...], "sources": [[...], ...]}
// Usage:
//   node media_page.js <page url> <fresh user data folder> <width>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchedPage, isLoopback, ownFavicon, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, width] = process.argv.slice(2);
    if (!url || !userDataDir || !width) {
        console.log('usage: media_page.js <page url> <user data folder> <width>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
                                                      '--autoplay-policy=user-gesture-required']);
    const result = {problems: [], outside: [], loaded: []};
    try {
        const page = await watchedPage(browser, result.problems, '', isLoopback);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        page.on('response', (response) => {
            if (isLoopback(response.url()) && !ownFavicon(response.url()) && response.status() < 400)
                result.loaded.push(response.url());
        });
        await page.setViewport({width: Number(width), height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        Object.assign(result, await page.evaluate(() => ({
            parallax: Array.from(document.querySelectorAll('.pv-block')).map((block) => ({
                mediapath: block.getAttribute('pv-mediapath'),
                background: getComputedStyle(block).backgroundImage,
            })),
            plyr: document.querySelectorAll('.plyr').length,
            frames: Array.from(document.querySelectorAll('iframe')).map((frame) => frame.getAttribute('src')),
            sources: Array.from(document.querySelectorAll('video')).map(
                (video) => Array.from(video.querySelectorAll('source')).map(
                    (source) => [source.getAttribute('src'), source.getAttribute('type')])),
        })));
        await page.close();
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
