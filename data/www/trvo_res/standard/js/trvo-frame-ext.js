/*
 * Trvo standard script of the extensible frames, loaded in the page's head
 * so that a frame's own scripts can use it while the page is read.
 *
 * An extensible frame is a full-width zone (class "trvoWrapper_ecwid") that
 * starts at its component's top and grows with what fills it at run time.
 * TrVoMFrameExt.init() runs at start-up, TrVoMFrameExt.changeScreen() after
 * every change of screen: both make the page block tall enough to hold
 * every frame's content, and keep doing so while the content grows.
 */
var TrVoMFrameExt = (function () {
    'use strict';

    var started = false;

    function pageBlock() {
        return document.querySelector('.blockPage');
    }

    function frames() {
        return Array.prototype.slice.call(document.querySelectorAll('.trvoWrapper_ecwid'));
    }

    // The page y of the bottom of the frame's content.
    function frameBottom(block, wrapper) {
        var component = wrapper.parentElement || wrapper;
        if (component.offsetParent === null) {
            return 0;
        }
        var top = component.getBoundingClientRect().top - block.getBoundingClientRect().top;
        return top + wrapper.scrollHeight;
    }

    function fit() {
        var block = pageBlock();
        if (!block) {
            return 0;
        }
        // The height the page's style sheet gives the block, without our growth.
        block.style.minHeight = '';
        var needed = block.offsetHeight;
        frames().forEach(function (wrapper) {
            needed = Math.max(needed, Math.ceil(frameBottom(block, wrapper)));
        });
        if (needed > block.offsetHeight) {
            block.style.minHeight = needed + 'px';
        }
        return needed;
    }

    function watch() {
        if (typeof ResizeObserver === 'function') {
            var observer = new ResizeObserver(fit);
            frames().forEach(function (wrapper) {
                observer.observe(wrapper);
            });
        }
        window.addEventListener('resize', fit);
        window.addEventListener('load', fit);
    }

    return {
        init: function () {
            if (!started) {
                started = true;
                watch();
            }
            return fit();
        },
        changeScreen: function () {
            return fit();
        }
    };
}());

/*
 * Helpers for the online shop's storefront.
 */
var TrVoMarket = (function () {
    'use strict';
    return {
        // The folder of the page's address: the path up to "/<word>/" when
        // the address holds that segment, else up to its last "/".
        detectPublicFolder: function (word) {
            var path = window.location.pathname;
            var segment = '/' + word + '/';
            var at = path.indexOf(segment);
            if (at >= 0) {
                return path.substring(0, at + 1);
            }
            return path.substring(0, path.lastIndexOf('/') + 1);
        }
    };
}());
