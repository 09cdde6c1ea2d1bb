<?php{% autoescape off %}
// Sends the posted form as a plain-text e-mail and answers in JSON.
require_once __DIR__ . '/../../../libs/phpmailer/src/POP3.php';
require_once __DIR__ . '/../../../libs/phpmailer/src/PHPMailer.php';
require_once __DIR__ . '/../../../libs/phpmailer/src/SMTP.php';
require_once __DIR__ . '/../../../libs/phpmailer/src/Exception.php';

use PHPMailer\PHPMailer\PHPMailer;

header('Content-Type: application/json; charset=utf-8');

// The mail settings of the site, kept in a folder of their own that the
// web server does not serve.
function zqMailSettings()
{
{% if HAS_PRIVATE_SETTINGS %}    return require __DIR__ . '/private/mail_settings.php';
{% else %}    return array();
{% endif %}}

function setMailSettings($mail)
{
    $email_settings = zqMailSettings();
    $smtp = isset($email_settings['smtp']) && is_array($email_settings['smtp']) ? $email_settings['smtp'] : array();
    if (isset($smtp['enabled']) && $smtp['enabled'] === 1) {
        $mail->isSMTP();
        $mail->Host = isset($smtp['host']) ? $smtp['host'] : '';
        $mail->SMTPSecure = isset($smtp['protocol']) ? $smtp['protocol'] : '';
        $mail->Port = isset($smtp['port']) ? $smtp['port'] : 25;
        $mail->SMTPAuth = isset($smtp['b_auth']) && $smtp['b_auth'] === 1;
        $mail->Username = isset($smtp['user']) ? $smtp['user'] : '';
        $mail->Password = isset($smtp['pwd']) ? $smtp['pwd'] : '';
    } else {
        $mail->isMail();
        $mail->UseSendmailOptions = isset($email_settings['phpmailer']['UseSendmailOptions']) &&
                                    $email_settings['phpmailer']['UseSendmailOptions'] === 1;
    }
}

// Refuses the post: the visitor is told why, and nothing is mailed.
function zqRefuse($reason)
{
    echo json_encode(array('success' => false, 'message' => 'Invalid message ! (' . $reason . ')'));
    exit;
}

// A size of php.ini ("8M", "512K", "1G") in bytes.
function zqIniBytes($value)
{
    $value = trim((string) $value);
    $bytes = (int) $value;
    switch (strtolower(substr($value, -1))) {
    case 'g':
        $bytes *= 1024;
    case 'm':
        $bytes *= 1024;
    case 'k':
        $bytes *= 1024;
    }
    return $bytes;
}

// The number of characters of a posted text; bytes when it is not UTF-8.
// Browsers post a line break as CR LF but count it as one character against
// the field's limit: so does the script.
function zqCharCount($value)
{
    $count = preg_match_all('/./su', str_replace("\r\n", "\n", $value));
    return $count === false ? strlen($value) : $count;
}

// The uploaded files moved out of PHP's upload area, removed when the
// script ends whether the mail was sent or refused.
$zq_moved_files = array();
register_shutdown_function(function () {
    global $zq_moved_files;
    foreach ($zq_moved_files as $path) {
        if (is_file($path)) {
            unlink($path);
        }
    }
});

// The file posted under a field, checked and moved to a file of the
// server's own naming: array(path, name), or null when the visitor chose no
// file. A file that did not arrive whole or is too large refuses the post.
function zqReceiveFile($field, $max_bytes)
{
    global $zq_moved_files;
    if (!isset($_FILES[$field])) {
        return null;
    }
    $file = $_FILES[$field];
    // Several files under one name ("name[]") come as lists: refused too.
    if (!is_array($file) || !isset($file['name'], $file['error'], $file['size'], $file['tmp_name']) ||
        !is_string($file['name']) || !is_int($file['error']) || !is_string($file['tmp_name'])) {
        zqRefuse('upload failed');
    }
    if ($file['error'] === UPLOAD_ERR_NO_FILE) {
        return null;
    }
    if ($file['error'] === UPLOAD_ERR_INI_SIZE || $file['error'] === UPLOAD_ERR_FORM_SIZE ||
        ($max_bytes > 0 && $file['size'] > $max_bytes)) {
        zqRefuse('file size constraint');
    }
    if ($file['error'] !== UPLOAD_ERR_OK || !is_uploaded_file($file['tmp_name'])) {
        zqRefuse('upload failed');
    }
    // The name the client sent is only the attachment's name.
    $target = tempnam(sys_get_temp_dir(), substr(hash('sha256', $file['name']), 0, 32));
    if ($target === false) {
        zqRefuse('upload failed');
    }
    $zq_moved_files[] = $target;
    if (!move_uploaded_file($file['tmp_name'], $target)) {
        zqRefuse('upload failed');
    }
    return array($target, basename($file['name']));
}

// The mailer's own error text goes to the server's log, never to the
// visitor, who is answered the reason alone.
function zqMailFailure($mail, $reason, &$error)
{
    error_log('form.php: ' . $reason . ': ' . $mail->ErrorInfo);
    $error = $reason;
    return false;
}

function zqSendMail($to, $from, $title, $message, $reply_to, &$error, $files)
{
    if ($to === '') {
        $error = 'No email';
        return false;
    }
    $addresses = explode(';', $to);
    $main_address = trim($addresses[0]);
    if (filter_var($main_address, FILTER_VALIDATE_EMAIL) === false) {
        $error = 'Invalid email ! (' . $main_address . ')';
        return false;
    }
    $mail = new PHPMailer();
    $mail->CharSet = 'UTF-8';
    $mail->clearReplyTos();
    $mail->addReplyTo(($reply_to !== '' && PHPMailer::validateAddress($reply_to)) ? $reply_to : $main_address);
    if ($from === '') {
        $from = $main_address;
    }
    if (!$mail->setFrom($from)) {
        return zqMailFailure($mail, 'Invalid sender', $error);
    }
    foreach ($addresses as $address) {
        $address = trim($address);
        if ($address !== '') {
            $mail->addAddress($address);
        }
    }
    setMailSettings($mail);
    // An account whose password did not reach the site cannot log in.
    if ($mail->Mailer === 'smtp' && $mail->SMTPAuth && $mail->Password === '') {
        $error = 'No SMTP password';
        return false;
    }
    $mail->isHTML(false);
    $mail->Subject = $title;
    foreach ($files as $file) {
        $mail->addAttachment($file[0], $file[1]);
    }
    $mail->Body = $message;
    if (!$mail->send()) {
        return zqMailFailure($mail, 'Mail not sent', $error);
    }
    return true;
}

// A parameter of the request as a text: '' when it is missing; anything
// but a text (a value posted as "name[]") refuses the post.
function zqTextParameter($parameters, $key)
{
    if (!isset($parameters[$key])) {
        return '';
    }
    if (!is_string($parameters[$key])) {
        zqRefuse('invalid request');
    }
    return $parameters[$key];
}

// Only a post sends: a crawler or a visitor following the script's address
// mails nothing.
if (!isset($_SERVER['REQUEST_METHOD']) || $_SERVER['REQUEST_METHOD'] !== 'POST') {
    http_response_code(405);
    header('Allow: POST');
    zqRefuse('invalid request');
}

// A posted value that is no text, or holds a NUL byte (which the mailer
// cannot take), refuses the post.
foreach ($_POST as $value) {
    if (!is_string($value) || strpos($value, "\0") !== false) {
        zqRefuse('invalid request');
    }
}

// A body over post_max_size reaches the script with nothing posted.
$content_length = isset($_SERVER['CONTENT_LENGTH']) ? (int) $_SERVER['CONTENT_LENGTH'] : 0;
$post_limit = zqIniBytes(ini_get('post_max_size'));
if (empty($_POST) && empty($_FILES) && $post_limit > 0 && $content_length > $post_limit) {
    zqRefuse('request too large');
}

$FROM = {{ FROM }};
$TO = {{ TO }};
$MAIL_OBJECT = {{ MAIL_OBJECT }};

// The fields of the form in mail order, by the page that posts them: each
// page that shows a template's form posts its own inputs and names itself
// in the script's address, and only such a page posts it; any other form
// posts under ''. A field: its
// posted name and mail label, whether its value answers the mail, is
// mandatory or is a file, its length limit in characters, its size limit
// in bytes (0: the host's only) and, for a choice, the values it may post
// (null: any text).
$zq_field_sets = array(
{% for set in FIELD_SETS %}    {{ set.page_php }} => array(
{% for field in set.fields %}        {{ field }},
{% endfor %}    ),
{% endfor %});
$zq_page = zqTextParameter($_GET, 'page');
if (!isset($zq_field_sets[$zq_page])) {
    zqRefuse('unknown page');
}

$reply_to = '';
$files = array();
$text = '';
foreach ($zq_field_sets[$zq_page] as $field) {
    if ($field['is_file']) {
        $file = zqReceiveFile($field['name'], $field['max_bytes']);
        if ($file === null && $field['is_mandatory']) {
            zqRefuse('mandatory constraint');
        }
        if ($file !== null) {
            $files[] = $file;
        }
        continue;
    }
    $value = zqTextParameter($_POST, $field['name']);
    if ($field['is_mandatory'] && trim($value) === '') {
        zqRefuse('mandatory constraint');
    }
    if (zqCharCount($value) > $field['max_chars']) {
        zqRefuse('max chars constraint');
    }
    // Browsers post a line break as CR LF.
    if (is_array($field['choices']) && !in_array(str_replace("\r\n", "\n", $value), $field['choices'], true)) {
        zqRefuse('choice constraint');
    }
    if ($field['is_mail']) {
        $reply_to = $value;
    }
    $text .= $field['label'] . "\n" . "---------------\n" . $value . "\n\n";
}
if ($text === '' && count($files) > 0) {
    $text = 'You have ' . count($files) . ' attachments !';
}

$error = '';
$success = zqSendMail($TO, $FROM, $MAIL_OBJECT, $text, $reply_to, $error, $files);
echo json_encode(array('success' => $success, 'message' => $success ? '' : $error));
{% endautoescape %}
