/*
 * Trvo standard script of the classic forms. TrvoForm.init(settings) gets,
 * per send button, the address of the form's script, the fields it sends and
 * the success message; TrvoForm.send(button) posts the fields of that button,
 * once at a time, and empties them after a success. The page loads the
 * second-generation forms' script as well, whose TrvoFormV2.pointAt and
 * TrvoFormV2.emptyInputs this one uses.
 */
var TrvoForm = (function () {
    'use strict';
    var forms = {};
    var sending = {};

    // The value an element of the field gives: a radio button or check box
    // only when it is ticked.
    function elementValue(element) {
        if (element.type === 'radio' || element.type === 'checkbox')
            return element.checked ? element.value : null;
        return element.value;
    }

    // The elements of the named field, its posted value and whether a
    // required element of it is left empty (its first such element, to
    // point the visitor at).
    function fieldOf(name) {
        var elements = Array.prototype.slice.call(document.getElementsByName(name));
        var value = '';
        var required = null;
        for (var i = 0; i < elements.length; i++) {
            var current = elementValue(elements[i]);
            if (current !== null && value === '')
                value = current;
            if (elements[i].required && !required)
                required = elements[i];
        }
        return {elements: elements, value: value, missing: required && value.trim() === '' ? required : null};
    }

    // The message box of the page, made on first use and styled by the
    // site's common style sheet; the text is shown as text.
    function showMessage(text, success) {
        var box = document.getElementById('trvo-form-message');
        if (!box) {
            box = document.createElement('div');
            box.id = 'trvo-form-message';
            box.setAttribute('role', 'status');
            document.body.appendChild(box);
        }
        box.className = success ? 'trvo-form-message-success' : 'trvo-form-message-error';
        box.textContent = text;
        box.hidden = false;
    }

    function post(button, form) {
        var data = new FormData();
        var elements = [];
        var fields = form.fields || [];
        for (var i = 0; i < fields.length; i++) {
            var field = fieldOf(fields[i]);
            if (field.missing) {
                TrvoFormV2.pointAt(field.missing);
                return false;
            }
            data.set(fields[i], field.value);
            elements = elements.concat(field.elements);
        }
        sending[button] = true;
        var request = new XMLHttpRequest();
        request.open('POST', form.url);
        request.onload = function () {
            sending[button] = false;
            var reply = null;
            try {
                reply = JSON.parse(request.responseText);
            } catch (error) {
                reply = null;
            }
            if (reply && reply.success === true) {
                TrvoFormV2.emptyInputs(elements);
                showMessage(form.success_message || 'Sent successfully !', true);
            } else {
                showMessage(reply && reply.message ? String(reply.message) : 'Error ' + request.status, false);
            }
        };
        request.onerror = function () {
            sending[button] = false;
            showMessage('Error', false);
        };
        request.send(data);
        return true;
    }

    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: function (button) {
            return forms[button];
        },
        // Posts the fields of the button's form when every required one is
        // filled and no send of it runs; false when nothing was posted.
        send: function (button) {
            var form = forms[button];
            return form && !sending[button] ? post(button, form) : false;
        }
    };
}());
