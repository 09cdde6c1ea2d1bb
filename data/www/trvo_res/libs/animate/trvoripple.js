/*
 * Trvo script of the ripple effect. TrvoRipple.init() is the start point of
 * the components that show it.
 */
var TrvoRipple = (function () {
    'use strict';
    return {
        init: function () {
            return 0;
        }
    };
}());
