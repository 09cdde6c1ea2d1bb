/*
 * Trvo standard script loaded in the head of every page.
 *
 * TrVoWindow follows the screen the page shows: the page declares its screens
 * in document.trvoScreenInfos (one entry per screen, narrowest first, with the
 * width the page is laid out for in "width_virtual"), and its style sheet
 * holds each screen's rules from where that screen starts to where the next
 * one starts: the narrowest screen from any width, each middle screen from
 * its own width, the widest screen beyond its own width. When the viewport
 * crosses a bound, TrVoWindow.screenChange() runs (the page's start-up script
 * sets it).
 *
 * TrvoFluidHelper.init() and TrvoRollOver.init() are the start points of the
 * full-width components and of the roll-over effects.
 */
var TrVoWindow = (function () {
    'use strict';

    var current = -1;

    function widths() {
        var infos = document.trvoScreenInfos;
        var screens = infos && infos.screens ? infos.screens : [];
        var result = [];
        for (var i = 0; i < screens.length; ++i) {
            result.push(screens[i].width_virtual);
        }
        return result;
    }

    // The index of the screen whose rules apply at the viewport width.
    function screenIndex(width, bounds) {
        var index = 0;
        for (var i = 1; i < bounds.length; ++i) {
            var from = i === bounds.length - 1 ? bounds[i] + 1 : bounds[i];
            if (width >= from) {
                index = i;
            }
        }
        return index;
    }

    var api = {
        screenChange: function () {},
        screenIndex: screenIndex,
        currentScreen: function () {
            return screenIndex(window.innerWidth, widths());
        },
        update: function () {
            var index = api.currentScreen();
            if (index === current) {
                return false;
            }
            var first = current === -1;
            current = index;
            if (!first) {
                api.screenChange();
            }
            return true;
        }
    };

    window.addEventListener('resize', api.update);
    window.addEventListener('load', api.update);
    return api;
}());

var TrvoFluidHelper = (function () {
    'use strict';
    return {
        init: function () {
            return document.querySelectorAll ? document.querySelectorAll('.trvoCompFluid').length : 0;
        }
    };
}());

var TrvoRollOver = (function () {
    'use strict';
    return {
        init: function () {
            return 0;
        }
    };
}());
