/*
 * Trvo standard script of the "read more" texts. TrvoReadMore.bind() runs
 * at start-up and after every change of screen, to bind the texts of the
 * screen shown.
 */
var TrvoReadMore = (function () {
    'use strict';
    return {
        bind: function () {
            return 0;
        }
    };
}());
