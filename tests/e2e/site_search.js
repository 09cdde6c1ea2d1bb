// The site search of a published page as a visitor uses it, shared by the
// page scripts of the end-to-end tests.
'use strict';
const {WAIT_MS} = require('./page_browser');

const WAIT = {timeout: WAIT_MS};

// Types the words into the page's search field (replacing its text), starts
// the search with Enter ('enter') or a click on the search button, and
// reads the dialog before closing it: the titles and addresses it lists,
// its message and its close button's label.
async function search(page, words, how) {
    await page.$eval('input.zq-search-action', (field) => { field.value = ''; });
    if (words.length)
        await page.type('input.zq-search-action', words);
    if (how === 'enter') {
        await page.focus('input.zq-search-action');
        await page.keyboard.press('Enter');
    } else {
        await page.click('div.zq-search-action');
    }
    await page.waitForSelector('.tingle-modal--visible', {visible: true, ...WAIT});
    const shown = await page.evaluate(() => {
        const dialog = document.querySelector('.tingle-modal--visible');
        const message = dialog.querySelector('.zq-search-message');
        return {
            links: Array.from(dialog.querySelectorAll('.zq-search-list a')).map((link) => ({
                title: link.textContent,
                href: link.getAttribute('href'),
            })),
            message: message ? message.textContent : null,
            close: dialog.querySelector('.zq-search-close').textContent,
        };
    });
    await page.click('.tingle-modal--visible .zq-search-close');
    await page.waitForFunction(() => !document.querySelector('.tingle-modal--visible'), WAIT);
    return Object.assign({words, how}, shown);
}

module.exports = {search, WAIT};
