/*
 * Trvo standard script of the second-generation forms.
 * TrvoFormV2.init(settings) gets the settings of the page's forms, keyed by
 * form identifier: the script's url, the success message, and the preview or
 * warning message shown instead of posting.
 * TrvoFormV2.send(form) posts the inputs of the form (those marked with its
 * identifier) to its script and shows the answer; the send button then
 * carries data-trvo-form-state "sending", "sent" or "error".
 * TrvoFormV2.clickFile(name) opens the file chooser of a file input;
 * TrvoFormV2.changeInputFile(name) refuses a file over its data-max-upload.
 * Messages are shown as text, never as markup.
 */
var TrvoFormV2 = (function () {
    'use strict';
    var forms = {};
    var opening = false;

    function settingsOf(form) {
        return Object.prototype.hasOwnProperty.call(forms, form) ? forms[form] : null;
    }

    function inputsOf(form) {
        return Array.prototype.filter.call(document.querySelectorAll('.trvo-form-input'), function (input) {
            return input.getAttribute('data-uuid-form') === form;
        });
    }

    function buttonsOf(form) {
        var call = "TrvoFormV2.send('" + form + "')";
        return Array.prototype.filter.call(document.querySelectorAll('[onclick]'), function (element) {
            return element.getAttribute('onclick').indexOf(call) >= 0;
        });
    }

    function setState(form, state) {
        buttonsOf(form).forEach(function (button) {
            button.setAttribute('data-trvo-form-state', state);
        });
    }

    function show(form, text) {
        var box = document.getElementById('trvo-form-message');
        if (!box) {
            box = document.createElement('div');
            box.id = 'trvo-form-message';
            box.className = 'trvo-form-message';
            box.setAttribute('role', 'alert');
            document.body.appendChild(box);
        }
        box.setAttribute('data-uuid-form', form);
        box.textContent = text;
    }

    function fileInput(name) {
        return Array.prototype.filter.call(document.querySelectorAll('input[type=file]'), function (input) {
            return input.name === name;
        })[0] || null;
    }

    // The form's values as the form's script reads them: one value per
    // name, a file under its input's name, only the checked choices.
    function formData(inputs) {
        var data = new FormData();
        inputs.forEach(function (input) {
            if (!input.name) {
                return;
            }
            if (input.type === 'file') {
                if (input.files && input.files.length > 0) {
                    data.append(input.name, input.files[0]);
                }
            } else if (input.type === 'checkbox' || input.type === 'radio') {
                if (input.checked) {
                    data.append(input.name, input.value);
                }
            } else {
                data.append(input.name, input.value);
            }
        });
        return data;
    }

    function send(form) {
        var settings = settingsOf(form);
        if (!settings) {
            return false;
        }
        if (settings.preview_message) {
            show(form, settings.preview_message);
            return false;
        }
        if (settings.warning_message) {
            show(form, settings.warning_message);
            return false;
        }
        var inputs = inputsOf(form);
        var invalid = inputs.filter(function (input) {
            return input.checkValidity && !input.checkValidity();
        });
        if (invalid.length > 0) {
            invalid[0].reportValidity();
            return false;
        }
        setState(form, 'sending');
        fetch(settings.url, {method: 'POST', body: formData(inputs), credentials: 'same-origin'})
            .then(function (response) {
                // A host's own refusal (a request too large, a server error)
                // is no JSON: the visitor reads its status.
                return response.text().then(function (text) {
                    try {
                        return {reply: JSON.parse(text), status: response.status};
                    } catch (error) {
                        return {reply: null, status: response.status};
                    }
                });
            })
            .then(function (answer) {
                var reply = answer.reply;
                if (reply && reply.success === true) {
                    setState(form, 'sent');
                    show(form, settings.success_message);
                } else {
                    setState(form, 'error');
                    show(form, reply && typeof reply.message === 'string' ? reply.message : 'Error ' + answer.status);
                }
            })
            .catch(function (error) {
                setState(form, 'error');
                show(form, String(error));
            });
        return false;
    }

    function clickFile(name) {
        // The chooser's own click reaches the input's container again.
        if (opening) {
            return;
        }
        var input = fileInput(name);
        if (input) {
            opening = true;
            input.click();
            opening = false;
        }
    }

    function changeInputFile(name) {
        var input = fileInput(name);
        if (!input || !input.files || input.files.length === 0) {
            return true;
        }
        var limit = parseInt(input.getAttribute('data-max-upload'), 10);
        var file = input.files[0];
        var label = input.parentNode ? input.parentNode.querySelector('.trvo-input-field-label') : null;
        if (limit > 0 && file.size > limit) {
            input.value = '';
            input.setAttribute('data-trvo-file-state', 'refused');
            if (label) {
                label.textContent = label.getAttribute('data-label-placeholder');
            }
            show(input.getAttribute('data-uuid-form'), label ? label.getAttribute('data-label-placeholder') : '');
            return false;
        }
        input.setAttribute('data-trvo-file-state', 'chosen');
        if (label) {
            label.textContent = file.name;
        }
        return true;
    }

    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: settingsOf,
        send: send,
        clickFile: clickFile,
        changeInputFile: changeInputFile
    };
}());
