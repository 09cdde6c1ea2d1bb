/*
 * Trvo standard script of the classic forms. TrvoForm.init(settings) gets,
 * per send button, the address of the form's script, the fields it sends and
 * the texts the page shows in its own language: the success message and the
 * answers to a refused or failed send. TrvoForm.send(button) posts the
 * fields of that button, once at a time, and empties them after a success;
 * the form then stays sent until the visitor changes one of its fields: a
 * click on its button meanwhile shows the success again and sends nothing.
 * The page loads the second-generation forms' script as well, whose
 * TrvoFormV2.pointAt, TrvoFormV2.emptyInputs and TrvoFormV2.failureText this
 * one uses.
 */
var TrvoForm = (function () {
    'use strict';
    var forms = {};
    var sending = {};
    // The buttons whose form was sent with success, its fields unchanged since.
    var sent = {};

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
    function showMessage(button, text, success) {
        var box = document.getElementById('trvo-form-message');
        if (!box) {
            box = document.createElement('div');
            box.id = 'trvo-form-message';
            box.setAttribute('role', 'status');
            document.body.appendChild(box);
        }
        box.className = success ? 'trvo-form-message-success' : 'trvo-form-message-error';
        box.setAttribute('data-trvo-button', button);
        box.textContent = text;
        box.hidden = false;
    }

    // A change of a field of a sent form makes it a new form to send; the
    // success it showed is over.
    function onFieldChange(event) {
        var name = event.target && event.target.name;
        if (!name) {
            return;
        }
        var box = document.getElementById('trvo-form-message');
        Object.keys(sent).forEach(function (button) {
            if (!sent[button] || (forms[button].fields || []).indexOf(name) < 0) {
                return;
            }
            sent[button] = false;
            if (box && box.getAttribute('data-trvo-button') === button &&
                box.className === 'trvo-form-message-success') {
                box.hidden = true;
            }
        });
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
                sent[button] = true;
                showMessage(button, form.success_message, true);
            } else {
                showMessage(button, TrvoFormV2.failureText(form, reply), false);
            }
        };
        request.onerror = function () {
            sending[button] = false;
            showMessage(button, TrvoFormV2.failureText(form, null), false);
        };
        request.send(data);
        return true;
    }

    document.addEventListener('input', onFieldChange, true);
    document.addEventListener('change', onFieldChange, true);

    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: function (button) {
            return forms[button];
        },
        // Posts the fields of the button's form when every required one is
        // filled, no send of it runs and it is not sent already; false when
        // nothing was posted.
        send: function (button) {
            var form = forms[button];
            if (!form || sending[button]) {
                return false;
            }
            if (sent[button]) {
                showMessage(button, form.success_message, true);
                return false;
            }
            return post(button, form);
        }
    };
}());
