/*
 * Trvo standard script of the classic forms. TrvoForm.init(settings) gets,
 * per send button, the address of the form's script, the fields it sends and
 * the success message; TrvoForm.send(button) posts the fields of that button.
 */
var TrvoForm = (function () {
    'use strict';
    var forms = {};

    // The value an element of the field gives: a radio button or check box
    // only when it is ticked.
    function elementValue(element) {
        if (element.type === 'radio' || element.type === 'checkbox')
            return element.checked ? element.value : null;
        return element.value;
    }

    // The posted value of the named field and whether a required element of
    // it is left empty (its first such element, to point the visitor at).
    function fieldOf(name) {
        var elements = document.getElementsByName(name);
        var value = '';
        var required = null;
        for (var i = 0; i < elements.length; i++) {
            var current = elementValue(elements[i]);
            if (current !== null && value === '')
                value = current;
            if (elements[i].required && !required)
                required = elements[i];
        }
        return {value: value, missing: required && value.trim() === '' ? required : null};
    }

    // The message box of the page, made on first use; the text is shown as text.
    function showMessage(text, success) {
        var box = document.getElementById('trvo-form-message');
        if (!box) {
            box = document.createElement('div');
            box.id = 'trvo-form-message';
            box.setAttribute('role', 'status');
            box.style.cssText = 'position:fixed;left:50%;top:20px;transform:translateX(-50%);z-index:100000;' +
                'padding:10px 20px;border-radius:4px;color:#fff;font:14px sans-serif;';
            document.body.appendChild(box);
        }
        box.className = success ? 'trvo-form-message-success' : 'trvo-form-message-error';
        box.style.background = success ? '#2e7d32' : '#c62828';
        box.textContent = text;
    }

    function post(form) {
        var data = new FormData();
        var fields = form.fields || [];
        for (var i = 0; i < fields.length; i++) {
            var field = fieldOf(fields[i]);
            if (field.missing) {
                if (field.missing.reportValidity)
                    field.missing.reportValidity();
                return false;
            }
            data.set(fields[i], field.value);
        }
        var request = new XMLHttpRequest();
        request.open('POST', form.url);
        request.onload = function () {
            var reply = null;
            try {
                reply = JSON.parse(request.responseText);
            } catch (error) {
                reply = null;
            }
            if (reply && reply.success === true)
                showMessage(form.success_message || 'Sent successfully !', true);
            else
                showMessage(reply && reply.message ? String(reply.message) : 'Error ' + request.status, false);
        };
        request.onerror = function () {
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
        // filled; false when nothing was posted.
        send: function (button) {
            var form = forms[button];
            return form ? post(form) : false;
        }
    };
}());
