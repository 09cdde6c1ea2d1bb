/*
 * Trvo standard script of the second-generation forms.
 * TrvoFormV2.init(settings) gets the settings of the page's forms.
 */
var TrvoFormV2 = (function () {
    'use strict';
    var forms = {};
    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: function (form) {
            return forms[form];
        }
    };
}());
