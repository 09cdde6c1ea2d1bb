/*
 * Trvo standard script of the menus. TrvoMenu.init() is the start point of
 * the menu components' behaviour.
 */
var TrvoMenu = (function () {
    'use strict';
    return {
        init: function () {
            return 0;
        }
    };
}());
