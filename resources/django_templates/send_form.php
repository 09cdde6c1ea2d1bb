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

function zqSendMail($to, $from, $title, $message, $reply_to, &$error, $file_fields)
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
        $error = $mail->ErrorInfo;
        return false;
    }
    foreach ($addresses as $address) {
        $address = trim($address);
        if ($address !== '') {
            $mail->addAddress($address);
        }
    }
    setMailSettings($mail);
    $mail->isHTML(false);
    $mail->Subject = $title;

    $upload_error = '';
    foreach ($file_fields as $field) {
        if (!isset($_FILES[$field]) || !is_array($_FILES[$field]) || !is_string($_FILES[$field]['name'])) {
            continue;
        }
        $file = $_FILES[$field];
        // The stored file gets a name of the server's own: the name the
        // client sent is only the attachment's name.
        $target = tempnam(sys_get_temp_dir(), substr(hash('sha256', $file['name']), 0, 32));
        if ($target === false) {
            $upload_error .= "Error FileUpload (tempnam return FALSE) : " . $file['error'] . "\n";
        } elseif (move_uploaded_file($file['tmp_name'], $target)) {
            $mail->addAttachment($target, basename($file['name']));
        } else {
            $upload_error .= "Error FileUpload (move_uploaded_file return FALSE) : " . $file['error'] . "\n";
        }
    }
    if ($upload_error !== '') {
        $message .= "\n" . $upload_error;
    }
    $mail->Body = $message;
    if (!$mail->send()) {
        $error = $mail->ErrorInfo;
        return false;
    }
    return true;
}

function zqRetrievePostParameter($key)
{
    return isset($_POST[$key]) && is_string($_POST[$key]) ? $_POST[$key] : '';
}

$FROM = {{ FROM }};
$TO = {{ TO }};
$MAIL_OBJECT = {{ MAIL_OBJECT }};
$reply_to = '';
$file_count = 0;
$file_fields = array();
$text = '';
{% for field in FIELD_DEFS %}{% if field.is_file %}
$file_fields[] = {{ field.name_php }};
if (isset($_FILES[{{ field.name_php }}])) {
    $file_count++;
}
{% else %}
$value = zqRetrievePostParameter({{ field.name_php }});
$text .= {{ field.label_php }} . "\n";
$text .= "---------------\n";
if ({% if field.is_mail %}true{% else %}false{% endif %}) {
    $reply_to = $value;
}
if ({% if field.is_mandatory %}true{% else %}false{% endif %} && trim($value) === '') {
    echo json_encode(array('success' => false, 'message' => 'Invalid message ! (mandatory constraint)'));
    exit;
}
$text .= $value . "\n" . "\n";
{% endif %}{% endfor %}
if ($text === '' && $file_count > 0) {
    $text = 'You have ' . $file_count . ' attachments !';
}

$error = '';
$success = zqSendMail($TO, $FROM, $MAIL_OBJECT, $text, $reply_to, $error, $file_fields);
echo json_encode(array('success' => $success, 'message' => $success ? '' : $error));
{% endautoescape %}
