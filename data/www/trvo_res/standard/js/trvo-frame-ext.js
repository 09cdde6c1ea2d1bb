/*
 * Trvo standard script of the extensible frames. TrVoMFrameExt.init() runs
 * at start-up, TrVoMFrameExt.changeScreen() after every change of screen.
 */
var TrVoMFrameExt = (function () {
    'use strict';
    return {
        init: function () {
            return 0;
        },
        changeScreen: function () {
            return 0;
        }
    };
}());
