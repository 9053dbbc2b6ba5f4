/*
 * Translates the server's English messages into Chinese through a fixed table and decides whether
 * a request wants Chinese. The English sentence itself is the key: a sentence without "%1" must
 * match exactly, while one with "%1" is matched as a pattern and the text found in its place is
 * carried over. A message that fits no entry comes back unchanged. inLanguage applies this to the
 * two texts of a finished result, so operations can write their messages in English only.
 */
#include "StandinMessages.h"

#include "StandinContext.h"

#include <QRegularExpression>

namespace {

// One table row. The English text has to stay the same, letter for letter, as the message an
// operation produces; rewording one without the other makes the message appear in English.
struct Message
{
    // At most one place is carried over, since only the first captured text is used. Where the
    // English has "%1" the Chinese needs it too, as that is where the captured text goes.
    const char *english; // %1 stands for what the message names
    const char *chinese;
};

// Log-in, sessions, rights and passwords first, then what every kind of request may answer.
const Message kMessages[] = {
    {"The user name or the password is wrong.", "用户名或密码错误。"},
    {"Session timeout, or the user has already logged in elsewhere.", "会话已超时，或该用户已在别处登录。"},
    {"No session could be opened.", "无法建立会话。"},
    {"You may not do this: it needs the right %1.", "您无权执行此操作：需要权限 %1。"},
    {"The request was not sent by the client.", "该请求不是由客户端发出的。"},
    {"The server does not know this request.", "服务器不认识此请求。"},
    {"The new password is empty.", "新密码为空。"},
    {"The new password consists of blanks only.", "新密码只由空格组成。"},
    {"The new password must have at least %1 characters.", "新密码至少需要 %1 个字符。"},
    {"The old password is wrong.", "旧密码错误。"},
    {"Only the logged-in user's own password can be changed.", "只能修改当前登录用户自己的密码。"},
    {"The password could not be saved.", "无法保存密码。"},
    {"The administrator needs a password.", "管理员需要密码。"},
    {"You may not initialise companies.", "您无权初始化公司。"},
    {"This right is given by the system only.", "此权限只能由系统授予。"},
    {"You may not give a role with rights you do not hold yourself.",
     "您不能授予包含您自己没有的权限的角色。"},
    {"You may not give a right you do not hold yourself.", "您不能授予您自己没有的权限。"},
    {"Only a holder of every system right may give a role with a system right.",
     "只有拥有全部系统权限的用户才能授予包含系统权限的角色。"},
    {"You may not change a user who holds rights you do not hold.", "您不能修改拥有您所没有权限的用户。"},
    {"You cannot delete a role you hold yourself.", "您不能删除自己拥有的角色。"},
    {"You cannot delete your own account.", "您不能删除自己的账户。"},
    {"You cannot lock your own account.", "您不能锁定自己的账户。"},
    {"You cannot take every right from your own account.", "您不能取消自己账户的全部权限。"},
    {"The login name must be the company number, \"-\" and a user name.",
     "登录名必须由公司编号、\"-\"和用户名组成。"},
    {"A user name has no blanks at its ends and at most 100 characters.",
     "用户名首尾不能有空格，且最多 100 个字符。"},
    {"A user of this name exists already.", "该用户名已存在。"},
    {"The user does not exist.", "该用户不存在。"},
    {"The employee does not exist.", "该员工不存在。"},
    {"The valid date is no date.", "有效日期不是日期。"},
    {"The user could not be saved.", "无法保存用户。"},
    {"The user could not be deleted.", "无法删除用户。"},
    {"The user or the role does not exist.", "用户或角色不存在。"},
    {"The user or the department does not exist.", "用户或部门不存在。"},
    {"The role does not exist.", "该角色不存在。"},
    {"The role or the authority does not exist.", "角色或权限组不存在。"},
    {"The role or the resource does not exist.", "角色或资源不存在。"},
    {"The authority does not exist.", "该权限组不存在。"},
    {"The authority or the resource does not exist.", "权限组或资源不存在。"},
    {"The company or the resource does not exist.", "公司或资源不存在。"},
    {"The resource is not one of this tree.", "该资源不属于此资源树。"},
    {"The grant could not be saved.", "无法保存授权。"},
    {"The grant could not be removed.", "无法删除授权。"},
    {"The company %1 exists already.", "公司 %1 已存在。"},
    {"The company could not be saved.", "无法保存公司。"},
    {"The company number, name and legal person are required.", "公司编号、名称和法人为必填项。"},
    {"A company number may not contain \"-\".", "公司编号不能包含\"-\"。"},
    {"The record was not found.", "未找到该记录。"},
    {"The record could not be saved.", "无法保存该记录。"},
    {"The record could not be changed.", "无法修改该记录。"},
    {"A record with this key exists already.", "该编号的记录已存在。"},
    {"\"%1\" is in use by another record already.", "\"%1\" 已被另一条记录使用。"},
    {"No record key was given.", "未给出记录编号。"},
    {"No record was named.", "未指定记录。"},
    {"%1 names a record that is not your company's.", "%1 指向的记录不属于您的公司。"},
    {"The record is still used by %1: it cannot be deleted.", "该记录仍被%1使用，无法删除。"},
    {"No file was sent.", "未发送文件。"},
    {"The file could not be stored.", "无法保存文件。"},
    {"Please select ship.", "请选择船舶。"},
    // Signing crew on and off.
    {"The assignment was not found.", "未找到该派员记录。"},
    {"The assignment could not be saved.", "无法保存派员记录。"},
    {"The assignment %1 is signed on already.", "派员记录 %1 已上船。"},
    {"The assignment %1 is signed off already.", "派员记录 %1 已下船。"},
    {"The assignment %1 is not signed on; it cannot be signed off.", "派员记录 %1 尚未上船，不能下船。"},
    {"Please select date of crew aboard.", "请选择船员上船日期。"},
    {"Please select a port of crew aboard.", "请选择船员上船港口。"},
    {"Please select date of crew disembark.", "请选择船员下船日期。"},
    {"realUpDate date can't be later than realDownDate.", "实际上船日期不能晚于实际下船日期。"},
    {"Please select employ down reason.", "请选择下船原因。"},
    {"The port was not found.", "未找到该港口。"},
    {"The ship %1 is not a ship of your company.", "船舶 %1 不是贵公司的船舶。"},
    {"The synchronisation of this ship stands at another step (log %1); open the window again to see it.",
     "该船舶的同步已处于另一步骤（日志 %1）；请重新打开窗口查看。"},
    {"The request is no step of the synchronisation.", "该请求不是同步的步骤。"},
    {"The package could not be made.", "无法生成数据包。"},
    {"The file is not a synchronisation package.", "该文件不是同步数据包。"},
    {"The synchronisation log could not be written.", "无法写入同步日志。"},
    {"A ship can be separated only by its own company.", "船舶只能由其所属公司分离。"},
    // A ship's stock settings and the application drawn up from its shortages.
    {"Retain amount should pass 0.", "保有数量必须大于0。"},
    {"Min amount should pass 0.", "最低数量必须大于0。"},
    {"The Min Amount can not large than Retain Amount.", "最低数量不能大于保有数量。"},
    {"The ship has a setting of this part already.", "该船舶已有此备件的设置。"},
    {"The ship has a setting of this material already.", "该船舶已有此物料的设置。"},
    {"Please config ship part information of the part type at first,\npart apply sheet based on "
     "partWantedCount.",
     "请先配置船舶备件设置，备件申请单按保有数量生成。"},
    {"No material of the ship is below its minimum: there is nothing to apply for.",
     "该船舶没有低于最低数量的物料，无需申请。"},
    {"Only a sheet you have copied, or one drawn up from a ship's stock, can be edited here.",
     "此处只能编辑您复制的申请单，或根据船舶库存生成的申请单。"},
    // Taking rights away, and decisions nobody takes on his own record.
    {"You may not take away a right you do not hold yourself.", "您不能取消您自己没有的权限。"},
    {"You may not take away a role with rights you do not hold yourself.",
     "您不能取消包含您自己没有的权限的角色。"},
    {"Only a holder of every system right may take away a role with a system right.",
     "只有拥有全部系统权限的用户才能取消包含系统权限的角色。"},
    {"This would leave the company without an administrator: nobody could give the rights back.",
     "此操作将使公司失去管理员：没有人能再授回这些权限。"},
    {"This would leave nobody holding every system right: nobody could give them back.",
     "此操作将使没有任何用户拥有全部系统权限：没有人能再授回这些权限。"},
    {"This record is your own: nobody else is named to decide on it.", "这是您自己的记录：没有指定其他人审批。"},
    {"You cannot decide on your own record.", "您不能审批自己的记录。"},
    {"This waits for another user's decision.", "此记录正在等待其他用户审批。"},
    {"Nobody may take over the work items of this user.", "没有人能接手该用户的待办事项。"},
    // Amounts of money, and settlements of one currency.
    {"%1 must be an amount of money: at most twelve digits and two decimals, not below zero.",
     "%1 必须是金额：最多十二位整数和两位小数，且不小于零。"},
    {"A line of a settlement keeps the settlement's currency.", "结算明细须使用结算本身的币种。"},
    {"The lines of this settlement are in different currencies: their sum cannot be made.",
     "该结算的明细币种不同，无法合计。"},
};

// Builds a pattern that matches the whole message and captures what stands for "%1". "The company
// %1 exists already." matches "The company 12 exists already." and captures "12".
QRegularExpression patternOf(const QString &english)
{
    // Split before escaping: escaping first would put a backslash before "%1", and the one left
    // behind would make the opening bracket of the group literal. A sentence that begins with "%1"
    // gives an empty first piece, which does no harm.
    QStringList parts = english.split(QLatin1String("%1"));
    for (QString &part : parts)
        part = QRegularExpression::escape(part);
    // The anchors keep an entry from matching a longer message that merely contains its sentence.
    // The group also accepts an empty name, but not a line break, so a name that spans lines
    // leaves the message untranslated.
    return QRegularExpression(QLatin1Char('^') + parts.join(QLatin1String("(.*)")) + QLatin1Char('$'));
}

} // namespace

// Either sign is enough: the request's parameter or its language text. The parameter can therefore
// switch Chinese on but not off; another value of it still leaves the decision to the language
// text.
bool StandinContext::chinese() const
{
    // The parameter must be exactly "chn". Of the language text only the beginning counts, without
    // regard to case or outer blanks: "zh-CN,en" is Chinese, "en,zh" is not.
    return param(QStringLiteral("language")) == QLatin1String("chn") ||
           request.language.trimmed().toLower().startsWith("zh");
}

// Takes the finished English message, with names already filled in, and returns its Chinese text.
QString StandinMessages::chinese(const QString &english)
{
    // Rows are tried in table order and the first that fits wins, so a row with a broad pattern
    // would hide later ones. A message without an entry costs a pass over the whole table,
    // building each pattern on the way.
    for (const Message &m : kMessages) {
        // The table holds plain bytes read as UTF-8, so this source must be saved and compiled as
        // UTF-8 or the Chinese texts come out garbled.
        const QString source = QString::fromUtf8(m.english);
        if (!source.contains(QLatin1String("%1"))) {
            // Compared whole, including case and the final full stop.
            if (source == english)
                return QString::fromUtf8(m.chinese);
            // A fixed sentence that differs is finished with; going on would build a pattern that
            // could not match either.
            continue;
        }
        const QRegularExpressionMatch match = patternOf(source).match(english);
        // The captured text goes in as it is, so a name or number stays untranslated inside the
        // Chinese sentence. A "%1" within the captured text is not replaced again.
        if (match.hasMatch())
            return QString::fromUtf8(m.chinese).arg(match.captured(1));
    }
    // The fallback keeps the reader informed: an unlisted message is shown in English rather than
    // lost.
    return english;
}

// Works on its own copy of the result and changes nothing but the two texts, so a caller must use
// the returned value.
StandinResult StandinMessages::inLanguage(StandinResult result, bool chinese)
{
    if (chinese) {
        // Each text is looked up on its own, so one may be translated while the other stays
        // English. An empty text fits no entry and stays empty.
        result.message = StandinMessages::chinese(result.message);
        result.detailedMessage = StandinMessages::chinese(result.detailedMessage);
    }
    return result;
}
