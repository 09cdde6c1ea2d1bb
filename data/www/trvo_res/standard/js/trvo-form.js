/*
 * Trvo standard script of the classic forms. TrvoForm.init(settings) gets,
 * per send button, the address of the form's script, the fields it sends and
 * the success message.
 */
var TrvoForm = (function () {
    'use strict';
    var forms = {};
    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: function (button) {
            return forms[button];
        }
    };
}());
