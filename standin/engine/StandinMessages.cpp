/*
 * Turns the English texts the server answers with into Chinese. The constant tables hold
 * sentences, the words for records and actions, and status names; on first use table() makes of
 * them a hash for fixed sentences and a sorted list of regular expressions for sentences with
 * places. StandinMessages::chinese(english) tries the hash, then the patterns, translates what the
 * marked places captured and has filled() write the Chinese sentence. text(), page() and
 * inLanguage() are built on it and take the choice of language as a flag, which chinese(request)
 * can supply. The functions at the end give out the raw tables.
 */
#include "StandinMessages.h"

#include "StandinContext.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// One row of any of the three tables below. Rows of kTerms and kStatusNames give just the two
// texts and leave both place strings at their empty defaults. A place string is a run of single
// digits, not a number: "14" marks the places 1 and 4. In the row `%1 %2 is "%3" and cannot be
// %4.` the strings "14" and "3" make places 1 and 4 terms and place 3 a status name, while place 2
// keeps its value.
struct Message
{
    // This text is the key of the lookup, so it has to agree with what the code sends in each
    // character outside the places: blanks, case and the final full stop count. That is why
    // "Please select a part" and "Please select a part." are two rows. Whoever rewords a message
    // where it is sent has to reword it here as well, or it is no longer found and goes out in
    // English.
    const char *english; // %1 ... %9 stand for what the message names
    // UTF-8 text, read with fromUtf8(). It may name the places in another order than the English
    // one, or more than once, because filled() looks them up by number. A number used here has to
    // occur in the English text too: filled() puts nothing where it has no value.
    const char *chinese;
    // The places that hold the name of a record or what is done to it ("The bill", "approved"),
    // given in Chinese too; every other place keeps its value (a number, a name).
    const char *termPlaces = "";
    // The places that hold the name of a status ("Approved"), given in Chinese too.
    const char *statusPlaces = "";
};

// Every message the stand-in sends, by area. A message added to the code is added here too (the
// stand-in's message test holds the sources and module files to this table).
const Message kMessages[] = {
    // Log-in, sessions and the requests themselves.
    {"The user name or the password is wrong.", "用户名或密码错误。"},
    {"This account was valid until %1: ask your administrator to extend it.",
     "此帐户的有效期至%1，已过期：请管理员延长其有效期。"},
    {"sum time can not large than count time.", "累计时间不能大于区间时间。"},
    {"These hours overlap the time sum from %1 to %2: the same hours cannot be counted twice.",
     "这段时间与 %1 至 %2 的运行时间记录重叠：同一段时间不能计算两次。"},
    {"The end time lies after today: running hours are booked once they have run.",
     "结束时间晚于今天：运行时间只能在运行之后登记。"},
    {"Session timeout, or the user has already logged in elsewhere.", "会话已超时，或该用户已在别处登录。"},
    {"No session could be opened.", "无法建立会话。"},
    {"You may not do this: it needs the right %1.", "您无权执行此操作：需要“%1”权限。"},
    {"You may not see this page: it needs the right %1.", "您无权查看此页面：需要“%1”权限。"},
    {"The request was not sent by the client.", "该请求不是由客户端发出的。"},
    {"The server does not know this request.", "服务器不认识此请求。"},
    {"The request's operation is not available.", "该请求的操作不可用。"},
    {"The request's check is not available.", "该请求的检查不可用。"},
    {"The page's operation is not available.", "该页面的操作不可用。"},
    {"The route is broken.", "该请求的配置有误。"},
    {"Unknown kind of request.", "未知的请求类型。"},
    {"The request has no table.", "该请求没有数据表。"},
    {"The request has no table to list.", "该请求没有可列出的数据表。"},
    {"The request has no unit table.", "该请求没有单位数据表。"},
    {"No such table.", "没有此数据表。"},
    {"Too many records are asked for at once.", "一次请求的记录过多。"},
    {"The answer is too large to send (%1 MB, at most %2 MB); ask for fewer records at a time.",
     "回答过大，无法发送（%1 MB，最多 %2 MB）；请每次查询较少的记录。"},
    {"Log in first.", "请先登录。"},
    {"No such file.", "没有此文件。"},
    {"The range asked for is not in the file.", "请求的范围不在文件内。"},
    {"Too many uploads at once; send this one when another has finished.",
     "同时上传的文件过多；请等其他上传完成后再发送此文件。"},
    {"The upload quota is used up.", "上传空间已用完。"},
    {"The server's disk is full: the upload could not be stored. Ask the server's administrator to free "
     "space, then send the file again.",
     "服务器磁盘已满，无法保存上传的文件。请让服务器管理员释放空间后再发送该文件。"},
    {"The server could not store this (its disk may be full, or its store could not be written): nothing "
     "of it was saved. Ask the server's administrator, then try again.",
     "服务器无法保存此操作（其磁盘可能已满，或其数据库无法写入）：什么也没有保存。请联系服务器管理员，然后再"
     "试一次。"},
    {"Too many downloads at once; ask again when another has finished.",
     "同时下载的文件过多；请等其他下载完成后再请求。"},
    {"Only POST requests are served here.", "此处只接受 POST 请求。"},
    {"This page is answered to GET requests only.", "此页面只接受 GET 请求。"},
    {"Session ended", "会话已结束"},
    {"Your session has ended. Log in again to see this page.", "您的会话已结束。请重新登录后查看此页面。"},
    {"Not allowed", "不允许"},
    {"Not available", "不可用"},
    {"Busy", "繁忙"},
    {"Too many files are being made at once; ask again in a moment.", "同时生成的文件过多；请稍后再试。"},
    {"Too many of your requests are under way; ask again when one has been answered.",
     "您正在处理的请求过多；请在其中一个得到答复后再试。"},
    {"The server is busy; ask again shortly.", "服务器繁忙；请稍后再试。"},
    {"The request is too large.", "请求过大。"},
    {"The request head is too large.", "请求头过大。"},
    {"Malformed request.", "请求格式有误。"},
    {"Malformed header.", "请求头格式有误。"},
    {"Bad content length.", "内容长度有误。"},
    {"A body needs a content length.", "请求体需要注明内容长度。"},
    // Passwords, users, roles and rights.
    {"The new password is empty.", "新密码为空。"},
    {"The new password consists of blanks only.", "新密码只由空格组成。"},
    {"The new password must have at least %1 characters.", "新密码至少需要 %1 个字符。"},
    {"The old password is wrong.", "旧密码错误。"},
    {"Only the logged-in user's own password can be changed.", "只能修改当前登录用户自己的密码。"},
    {"The password could not be saved.", "无法保存密码。"},
    {"The password could not be stored.", "无法保存密码。"},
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
    {"This user is not be locked.", "该用户未被锁定。"},
    {"This user has been locked.", "该用户已被锁定。"},
    {"The employee does not exist.", "该员工不存在。"},
    {"The valid date is no date.", "有效日期不是日期。"},
    {"The user could not be saved.", "无法保存用户。"},
    {"The user could not be deleted.", "无法删除用户。"},
    {"The user or the role does not exist.", "用户或角色不存在。"},
    {"The user or the department does not exist.", "用户或部门不存在。"},
    {"The user's role does not exist.", "该用户的角色不存在。"},
    {"The user's department does not exist.", "该用户的部门不存在。"},
    {"The role does not exist.", "该角色不存在。"},
    {"The role or the authority does not exist.", "角色或权限组不存在。"},
    {"The role's authority does not exist.", "该角色的权限组不存在。"},
    {"The role or the resource does not exist.", "角色或资源不存在。"},
    {"The role's resource does not exist.", "该角色的资源不存在。"},
    {"The role's resource is not one of this tree.", "该角色的资源不属于此资源树。"},
    {"The authority does not exist.", "该权限组不存在。"},
    {"The authority or the resource does not exist.", "权限组或资源不存在。"},
    {"The authority's resource does not exist.", "该权限组的资源不存在。"},
    {"The company or the resource does not exist.", "公司或资源不存在。"},
    {"The company's resource does not exist.", "该公司的资源不存在。"},
    {"No such resource tree.", "没有此资源树。"},
    {"The resource is not one of this tree.", "该资源不属于此资源树。"},
    {"The grant could not be saved.", "无法保存授权。"},
    {"The grant could not be removed.", "无法删除授权。"},
    {"No user table.", "没有用户数据表。"},
    {"No login history.", "没有登录历史。"},
    {"No employee table.", "没有员工数据表。"},
    // Companies and the organisation.
    {"The company %1 exists already.", "公司 %1 已存在。"},
    {"Records of a company %1 are stored already (%2): choose another company number.",
     "已存有公司 %1 的记录（%2）：请另选公司编号。"},
    {"The company could not be saved.", "无法保存公司。"},
    {"The company number, name and legal person are required.", "公司编号、名称和法人为必填项。"},
    {"A company number may not contain \"-\".", "公司编号不能包含\"-\"。"},
    {"Type the user name alone: the login name gets the company number \"%1-\" in front of it.",
     "只需输入用户名：登录名会在其前面加上公司编号\"%1-\"。"},
    {"The unit to add under was not found.", "未找到要添加到其下的单位。"},
    {"This kind of unit cannot be added here.", "此类单位不能添加在这里。"},
    {"The unit could not be saved.", "无法保存该单位。"},
    {"The unit could not be deleted.", "无法删除该单位。"},
    {"A company is not deleted here.", "不能在此删除公司。"},
    {"Delete the units under this unit first.", "请先删除此单位下的单位。"},
    {"The ship %1 is not a ship of your company.", "船舶 %1 不是贵公司的船舶。"},
    {"Please select ship.", "请选择船舶。"},
    {"Please select a ship.", "请选择船舶。"},
    {"Please select a ship of your company.", "请选择贵公司的船舶。"},
    // Any record.
    {"The record was not found.", "未找到该记录。"},
    {"The record could not be saved.", "无法保存该记录。"},
    {"The record could not be changed.", "无法修改该记录。"},
    {"A record with this key exists already.", "该编号的记录已存在。"},
    {"\"%1\" is in use by another record already.", "\"%1\" 已被另一条记录使用。"},
    {"No record key was given.", "未给出记录编号。"},
    {"No record was named.", "未指定记录。"},
    {"The request carries none of the record's fields: nothing was saved.",
     "请求中没有该记录的任何字段：未保存任何内容。"},
    {"The record needs \"%1\": nothing was saved.", "该记录必须有\"%1\"：未保存任何内容。"},
    {"Choose one of your company's %1: the one given is not among them.",
     "请选择本公司的%1：所给的不在其中。"},
    {"The record is still used by %1: it cannot be deleted.", "该记录仍被%1使用，无法删除。"},
    {"The record is still used by %1: what names it and what it stands for cannot be changed.",
     "该记录仍被%1使用，不能修改其编号或所指对象。"},
    {"Give the number of one of your company's %1: \"%2\" is not among them.",
     "请填写本公司%1之一的编号：\"%2\" 不在其中。"},
    {"\"%1\" must be one of %2: \"%3\" is not one of them.", "\"%1\" 必须是 %2 之一：\"%3\" 不在其中。"},
    // Rows the system needs by number, and rows a workflow's delete rule keeps.
    {"The record \"%1\" of %2 is needed, so it cannot be deleted or renumbered: %3",
     "%2中的记录“%1”为系统所需，不能删除，也不能更改编号：%3"},
    {"The record \"%1\" of %2 is needed as it is, so %3 cannot be changed: %4",
     "%2中的记录“%1”为系统所需，不能更改%3：%4"},
    {"The record \"%1\" of %2 is the last of the %3, so it cannot be deleted or taken out of them: %4",
     "%2中的记录“%1”是%3中的最后一条，不能删除，也不能移出：%4"},
    {"No group of the %1 begins with \"%2\".", "%1中没有以\"%2\"开头的分组。"},
    {"%1 is made in this status.", "%1创建时处于此状态。", "1"},
    {"%1 is moved to this status.", "%1会转入此状态。", "1"},
    {"New %1 take it.", "新建的%1使用它。"},
    {"Lists of %1 choose their rows by it.", "%1的列表按它选取记录。"},
    {"Moves of %1 write it.", "%1的状态变更写入它。"},
    {"It cannot be deleted: %1 %2 would go with it. %3", "无法删除：%1 %2 会随之删除。%3", "1"},
    {"A certificate is registered and renewed in this status.", "证书登记和换证时处于此状态。"},
    {"A certificate made invalid, by hand or by its exchange, takes this status.",
     "证书被作废（手动或因换证）时转入此状态。"},
    {"A check schedule is planned in this status, as is the next one after a check.",
     "检验计划以此状态制定，检验后的下一次检验亦然。"},
    {"A check recorded takes this status, and the certificate's history lists the checks in it.",
     "记录检验后转入此状态，证书的检验历史列出处于此状态的检验。"},
    {"Spare parts are kept in stock as entities of this type.", "备件以此类型的库存实体入库。"},
    {"Materials are kept in stock as entities of this type.", "物料以此类型的库存实体入库。"},
    {"A certificate application is stored in this status.", "证书申请以此状态保存。"},
    {"The root of a company's organisation is of this type.", "公司组织机构的根节点属于此类型。"},
    {"A department of the company is of this type.", "公司的部门属于此类型。"},
    {"A fleet is of this type.", "船队属于此类型。"},
    {"A ship's node in the organisation is of this type.", "船舶在组织机构中的节点属于此类型。"},
    {"A department on board a ship is of this type.", "船上部门属于此类型。"},
    {"Budgets and settlements count their amounts in this unit.", "预算和结算以此单位计算金额。"},
    {"The hour: every unit of running time is measured against it, through its standard units.",
     "小时：每个运行时间单位都经由其标准单位以它来度量。"},
    {"The day: every unit counted in days is measured against it, through its standard units.",
     "天：每个按天计的单位都经由其标准单位以它来度量。"},
    {"The month: every unit counted in calendar months is measured against it, through its standard units.",
     "月：每个按日历月计的单位都经由其标准单位以它来度量。"},
    {"The year: every unit counted in calendar years is measured against it, through its standard units.",
     "年：每个按日历年计的单位都经由其标准单位以它来度量。"},
    {"A job whose cycle is in a unit of this type falls due by running hours.",
     "周期单位属于此类型的工作按运行小时计算到期。"},
    {"A new bill is not checked yet: it takes this status.", "新账单尚未核对：处于此状态。"},
    {"Open work orders are listed by this status.", "未完成的工单按此状态列出。"},
    {"A work order done before its plan takes this status.", "提前完成的工单转入此状态。"},
    {"A work order done after its plan takes this status.", "延期完成的工单转入此状态。"},
    {"A finished preparation item takes this status.", "完成的准备项目转入此状态。"},
    {"A preparation item is open in this status, as added or copied with its voyage.",
     "新增或随航次复制的准备项目处于此待处理状态。"},
    {"The crew certificate type dialog preselects this unit for a new type's alarm period.",
     "船员证书类型对话框为新类型的报警周期预选此单位。"},
    {"The certificate check dialog preselects this unit for a check's tolerances.",
     "证书检验对话框为检验的前后宽限期预选此单位。"},
    {"The certificate check dialog preselects this unit for a check's period.",
     "证书检验对话框为检验周期预选此单位。"},
    {"The crew certificate type dialog offers the units of this type for alarm periods.",
     "船员证书类型对话框以此类型的单位作为报警周期的单位。"},
    {"A job whose cycle is in a unit of this type falls due by the calendar.",
     "周期单位属于此类型的工作按日历计算到期。"},
    {"The certificate check dialog offers the units of this type for tolerances.",
     "证书检验对话框以此类型的单位作为宽限期的单位。"},
    {"The certificate check dialog offers the units of this type for check periods.",
     "证书检验对话框以此类型的单位作为检验周期的单位。"},
    {"The family member dialog preselects this sex.", "家庭成员对话框预选此性别。"},
    {"A tool is kept in stock as an entity of this type, which names no catalogue.",
     "工具以此类型的库存实体入库，不对应任何目录。"},
    {"A new job, and one a maintenance template fills in, takes this status.",
     "新建的工作以及由保养模板填写的工作处于此状态。"},
    {"A settlement's lines are kept in this currency.", "结算明细以此币种记账。"},
    {"A stock check submitted takes this status.", "提交的盘点转入此状态。"},
    {"A stock check regulated takes this status.", "已调整的盘点转入此状态。"},
    {"Checks of this type repeat: the check dialog offers to schedule the next one.",
     "此类型的检验定期进行：检验对话框提供安排下一次检验。"},
    {"The certificate dialog preselects this organisation as a certificate's issuer.",
     "证书对话框预选此机构为证书的签发机构。"},
    {"The equipment dialog preselects this class as new equipment's level.",
     "设备对话框为新设备的级别预选此分类。"},
    {"The equipment dialog preselects this status for new equipment.", "设备对话框为新设备预选此状态。"},
    {"A job done by running hours is of this type.", "按运行小时执行的工作属于此类型。"},
    {"A job done by the calendar is of this type, as is one a maintenance template fills in.",
     "按日历执行的工作属于此类型，由保养模板填写的工作亦然。"},
    {"A temporary job is of this type.", "临时工作属于此类型。"},
    {"The family member dialog preselects this relation.", "家庭成员对话框预选此亲属关系。"},
    {"The family member dialog preselects this political status.", "家庭成员对话框预选此政治面貌。"},
    {"An employee not on board whose record says nothing else is on shore.", "不在船上且记录未注明其他状态的员工为在岸。"},
    {"An employee is on board while an assignment of his is signed on and not off.",
     "员工的派员记录已上船且未下船时，即为在船。"},
    {"One who has left is offered for no voyage.", "已离职的员工不会被派往任何航次。"},
    {"A work order generated from its job's plan comes from this source.",
     "按工作计划生成的工单来自此来源。"},
    {"A work order made from a temporary job comes from this source.", "由临时工作生成的工单来自此来源。"},
    // What a needed row keeps as it is ("meaning" of the module files).
    {"its unit type", "其单位类型"},
    {"its standard unit", "其标准单位"},
    {"its exchange", "其换算率"},
    {"its org. sign", "其机构标志"},
    // The groups of rows the code reads together ("groups" of the module files), and what needs them.
    {"sexes", "性别"},
    {"The employee and family member dialogs choose a sex among them.", "员工和家庭成员对话框从中选择性别。"},
    {"check results", "检验结果"},
    {"The check record dialog asks for a check's result among them.", "检验记录对话框要求从中选择检验结果。"},
    {"stock entity types", "库存实体类型"},
    {"Stock sheets and stock checks ask for each line's entity type among them.",
     "出入库单和盘点要求从中选择每行的实体类型。"},
    {"job statuses", "工作状态"},
    {"The job dialog asks for a job's status among them.", "保养工作对话框要求从中选择工作状态。"},
    {"reasons of signing off", "离船原因"},
    {"Signing off asks for its reason among them, and is refused without one.",
     "离船须从中选择离船原因，没有则被拒绝。"},
    {"marital statuses", "婚姻状况"},
    {"The employee dialog chooses a marital status among them.", "员工对话框从中选择婚姻状况。"},
    {"blood types", "血型"},
    {"The employee dialog chooses a blood type among them.", "员工对话框从中选择血型。"},
    {"units of certificate periods", "证书周期单位"},
    {"The crew certificate type dialog offers them for alarm periods.",
     "船员证书类型对话框以其作为报警周期的单位。"},
    {"units of quantity", "数量单位"},
    {"Parts, materials and their sheets are counted in them.", "备件、物料及其单据以其计数。"},
    {"units of date intervals", "日期间隔单位"},
    {"Calendar jobs and maintenance templates take their cycles in them.",
     "按日历执行的工作和保养模板以其作为周期单位。"},
    {"units of running time", "运行时间单位"},
    {"Running-hour jobs and maintenance templates take their cycles in them.",
     "按运行小时执行的工作和保养模板以其作为周期单位。"},
    {"units of currency", "货币单位"},
    {"Budgets, repairs and wages take their amounts' units among them.",
     "预算、修理和工资从中选择金额的单位。"},
    {"units of tolerances", "宽限期单位"},
    {"The certificate check dialog offers them for tolerances.", "证书检验对话框以其作为宽限期的单位。"},
    {"units of check periods", "检验周期单位"},
    {"The certificate check dialog offers them for check periods.", "证书检验对话框以其作为检验周期的单位。"},
    {"warrant organisations", "认可机构"},
    {"The certificate dialog asks for a certificate's warrant organisation among them.",
     "证书对话框要求从中选择证书的认可机构。"},
    {"issuing organisations", "签发机构"},
    {"The certificate dialog asks for a certificate's issuing organisation among them.",
     "证书对话框要求从中选择证书的签发机构。"},
    {"ways of stocking in", "入库方式"},
    {"A stock-in sheet asks for its way among them.", "入库单要求从中选择入库方式。"},
    {"ways of stocking out", "出库方式"},
    {"A stock-out sheet asks for its way among them.", "出库单要求从中选择出库方式。"},
    {"check organisations", "检验机构"},
    {"The check dialogs ask for a check's organisation among them.", "检验对话框要求从中选择检验机构。"},
    {"No file was sent.", "未发送文件。"},
    {"The file could not be stored.", "无法保存文件。"},
    {"The line could not be stored.", "无法保存该明细。"},
    {"The line could not be saved.", "无法保存该明细。"},
    {"The line could not be deleted.", "无法删除该明细。"},
    {"The line does not exist.", "该明细不存在。"},
    {"The line was not found.", "未找到该明细。"},
    // Status workflows: what a record's status allows, and who decides.
    {"%1 %2 does not exist.", "%1 %2 不存在。", "1"},
    {"%1 %2 is \"%3\" and cannot be %4.", "%1 %2 的状态为\"%3\"，不能%4。", "14", "3"},
    {"\"%1\" must be one of %2.", "\"%1\" 必须是 %2 之一。"},
    {"This waits for another user's decision.", "此事项正等待其他用户处理。"},
    {"Nobody is named to decide on %1 %2: no approver is set up for its department or ship. Ask your "
     "administrator to name one in %3.",
     "没有指定处理%1 %2 的人：其部门或船舶尚未设置审批人。请联系管理员在“%3”中指定。", "1"},
    {"No such place of an approver in your company.", "贵公司没有此审批位置。"},
    {"Please choose the approver.", "请选择审批人。"},
    {"The approver is no user of your company.", "该审批人不是贵公司的用户。"},
    {"%1 is locked: a locked user decides on nothing.", "%1 已被锁定：被锁定的用户不能审批任何记录。"},
    {"%1 may not decide on %2: give him the right %3 first.", "%1 无权审批%2：请先授予其“%3”权限。"},
    {"Nobody is named here to decide on %1.", "此处没有指定%1的审批人。"},
    // Equipment, counters and drawings.
    {"The equipment was not found.", "未找到该设备。"},
    {"Choose a node of the ship's code tree first: an equipment is filed under one.",
     "请先选择本船编码树的一个节点：设备须归入节点之下。"},
    {"Choose a node of the material tree first: a material is filed under one.",
     "请先选择物料目录树的一个节点：物料须归入节点之下。"},
    {"The equipment could not be deleted.", "无法删除该设备。"},
    {"The job was not found.", "未找到该保养工作。"},
    {"The job could not be deleted.", "无法删除该保养工作。"},
    {"The record is still used by %1: it cannot be deleted. Planned work orders nobody has worked on, and "
     "cancelled ones no parts were consumed on, go with it; cancel the planned ones somebody has worked on, "
     "delete the parts consumed on cancelled ones in Wos. Trace, and delete the other records naming it "
     "first, "
     "or they keep it as their history.",
     "该记录仍被%1使用，无法删除。无人处理过的计划工单及未消耗备件的已取消工单会随之删除；"
     "有人处理过的计划工单请先取消，已取消工单消耗的备件请在工单跟踪中删除，引用它的其他记录须先删除，"
     "否则它们会将其保留为历史。"},
    {"The equipment or the counter was not found.", "未找到该设备或计数器。"},
    {"The equipment or the drawing was not found.", "未找到该设备或图纸。"},
    {"The equipment has a counter already; remove it first.", "该设备已有计数器；请先解除。"},
    {"The counter belongs to another ship.", "该计数器属于另一艘船舶。"},
    {"The counter could not be bound.", "无法绑定该计数器。"},
    {"The counter binding was not found.", "未找到该计数器绑定。"},
    {"The counter could not be removed.", "无法解除该计数器。"},
    {"The counter was not found.", "未找到该计数器。"},
    {"The start and end dates must be date-times (yyyy-MM-dd HH:mm:ss).",
     "开始和结束时间必须是日期时间（yyyy-MM-dd HH:mm:ss）。"},
    {"The end date lies before the start date.", "结束时间早于开始时间。"},
    {"The hours must be a number with at most ten digits and five decimals.",
     "小时数必须是最多十位整数、五位小数的数字。"},
    {"The time sum could not be stored.", "无法保存该运行时间。"},
    {"The time sum was not found.", "未找到该运行时间。"},
    {"The time sum could not be deleted.", "无法删除该运行时间。"},
    {"The drawing could not be linked.", "无法关联该图纸。"},
    {"The drawing's file has not been uploaded.", "该图纸的文件尚未上传。"},
    {"The drawing needs a name.", "图纸需要名称。"},
    {"The drawing is linked to this equipment already.", "该图纸已关联到此设备。"},
    // Work orders.
    {"The list needs \"optType\" 1 (open) or 0 (closed).",
     "列表需要 \"optType\" 为 1（未关闭）或 0（已关闭）。"},
    {"The period must be 0, 1, 2 or a date (yyyy-MM-dd).", "期间必须是 0、1、2 或日期（yyyy-MM-dd）。"},
    {"The work order does not exist any more.", "该工单已不存在。"},
    {"The work order %1 is filed.", "工单 %1 已归档。"},
    {"The work order is filed.", "该工单已归档。"},
    {"This work order can't be filed since it has been filed.", "该工单已归档，不能再次归档。"},
    {"The ship duty %1 does not exist.", "船舶职务 %1 不存在。"},
    {"The department %1 is no department of the work order's ship.", "部门 %1 不是该工单所属船舶的部门。"},
    {"Please give the arrange date (yyyy-MM-dd).", "请给出安排日期（yyyy-MM-dd）。"},
    {"Arrange date can not be earlier than today.", "安排日期不能早于今天。"},
    {"Please give the begin and finish dates (yyyy-MM-dd).", "请给出开始和完成日期（yyyy-MM-dd）。"},
    {"Finish date should be earlier than today.", "完成日期应早于今天。"},
    {"Finish date should be later than start date.", "完成日期应晚于开始日期。"},
    {"Please select plan date of the work order.", "请选择工单的计划日期。"},
    {"Please select a work.", "请选择工作。"},
    {"Please select Plan date.", "请选择计划日期。"},
    {"The work order could not be saved.", "无法保存该工单。"},
    {"The work orders could not be saved.", "无法保存工单。"},
    {"Work orders made: %1; untouched plans removed: %2; plans kept because somebody has worked on them: %3.",
     "已生成工单 %1 个；已删除无人处理过的计划工单 %2 个；因有人处理过而保留的计划工单 %3 个。"},
    {"Untouched plans kept because a repair order names them: %1.",
     "因修理单引用而保留的无人处理过的计划工单 %1 个。"},
    {"Planned once a day, their cycle being shorter than a day: %1.",
     "周期短于一天、每天生成一个工单的保养工作：%1。"},
    {"Not planned, their cycle unit giving no length of time: %1.",
     "周期单位没有时间长度、未生成工单的保养工作：%1。"},
    {"Not planned, their cycle not being above 0: %1.", "周期不大于0、未生成工单的保养工作：%1。"},
    {"Not planned, their running-hour counter having booked no hours; their plans are kept: %1.",
     "运行时间计数器未记录任何运行时间、未生成工单（其计划工单保留）的保养工作：%1。"},
    {"The chosen unit gives no length of time: choose a unit whose standard and exchange say how long it is.",
     "所选单位没有时间长度：请选择其标准单位和换算值能说明时长的单位。"},
    {"A cycle must be a number above 0.", "周期必须是大于0的数。"},
    // Units measured against their standard units.
    {"The unit's exchange must be a number above 0.", "单位的换算值必须是大于0的数。"},
    {"The unit's standard is no unit: give the number of the unit it is measured against.",
     "单位的标准单位不存在：请填写用来度量它的单位的编号。"},
    {"The unit's standard leads back to the unit itself: measure it against a unit that does not.",
     "单位的标准单位又回到该单位本身：请用不会回到它的单位来度量。"},
    {"The unit is longer than the calendar reaches: a unit of time holds at most a thousand years.",
     "单位长度超出日历范围：一个时间单位最多一千年。"},
    {"The unit is a base unit of time: its standard is its own number and its exchange 1.",
     "该单位是时间的基本单位：其标准单位是它自己的编号，换算值为1。"},
    {"The unit %1 is of another kind than %2: give the amount in a unit measured against %3.",
     "单位“%1”与“%2”不是同一类：请使用以“%3”为基准换算的单位。"},
    {"The unit %1 cannot be counted in another: its standards and exchanges lead to no unit that is its "
     "own standard.",
     "单位“%1”无法换算为其他单位：其标准单位和换算值不能归结到一个以自身为标准单位的单位。"},
    {"The amount is too large to count in %1.", "数量过大，无法以“%1”计算。"},
    {"Quantities of this item are counted in %1 by %2: its unit cannot change while they are.",
     "%2以“%1”计该物品的数量：在此期间其单位不能更改。", "2"},
    {"The unit counts quantities of %1: saved so, it would count them as another kind.",
     "%1以该单位计数量：如此保存，这些数量将变为另一类。", "1"},
    {"The unit is a length of time to %1 (%2): saved so, it would give none.",
     "%1（%2）以该单位计时：如此保存，该单位将没有时间长度。", "1"},
    {"The plans' given values could not be stored.", "无法保存计划工单的生成值。"},
    {"A generation run left unfinished could not be taken back.", "无法撤销未完成的工单生成。"},
    {"The work orders could not be read.", "无法读取工单。"},
    {"The quantity must be a number of up to ten digits and five decimals.",
     "数量必须是最多十位整数、五位小数的数字。"},
    {"Please select a part quantity unit", "请选择备件数量单位"},
    {"The part %1 does not exist.", "备件 %1 不存在。"},
    {"The job %1 does not exist.", "工作 %1 不存在。"},
    {"The part could not be saved.", "无法保存该备件。"},
    {"The part could not be deleted.", "无法删除该备件。"},
    {"The generation run %1 does not exist.", "生成记录 %1 不存在。"},
    {"Please give the begin and end dates (yyyy-MM-dd).", "请给出开始和结束日期（yyyy-MM-dd）。"},
    {"The end date is earlier than the begin date.", "结束日期早于开始日期。"},
    {"A run covers at most ten years.", "一次生成最多覆盖十年。"},
    {"A run may make at most %1 work orders and planned parts; this one would make %2. Please choose a "
     "shorter period.",
     "一次生成最多可生成 %1 个工单和计划备件；本次将生成 %2 个。请选择更短的期间。"},
    {"The work orders of a run may copy at most %1 MB of their jobs' texts; this one's would copy %2 MB. "
     "Please choose a shorter period or shorten the jobs' descriptions.",
     "一次生成的工单最多可复制其工作的文字共 %1 MB；本次将复制 %2 MB。请选择更短的期间，或缩短工作的描述。"},
    {"Please select a Date or Time", "请选择日期或时间"},
    {"The run could not be recorded.", "无法记录此次生成。"},
    {"Please select a ship duty.", "请选择船舶职务。"},
    {"Please input defect content.", "请输入缺陷内容。"},
    // Spare parts and materials: applications, send sheets and a ship's stock settings.
    {"Please select a part", "请选择备件"},
    {"Please select a part.", "请选择备件。"},
    {"Please select a material", "请选择物料"},
    {"Please select a material.", "请选择物料。"},
    {"The quantity of  material can not <=0", "物料数量不能小于或等于 0"},
    {"The quantity of mtr can not <=0.", "物料数量不能小于或等于 0。"},
    {"count can not be zero.or less zero.", "数量不能为零或小于零。"},
    {"This application has no detail info,can not submit", "该申请单没有明细，不能提交"},
    {"This piece of mtr apply has no detail list.can not submit", "该物料申请单没有明细，不能提交"},
    {"The application could not be stored.", "无法保存该申请。"},
    {"The application does not exist.", "该申请不存在。"},
    {"The application could not be deleted.", "无法删除该申请。"},
    {"The application could not be copied.", "无法复制该申请。"},
    {"This application has been submitted or approved.", "该申请已提交或已审批。"},
    {"The lines of this application cannot be changed in its status.", "该申请在当前状态下不能修改明细。"},
    {"Please select a department to submit the application to.", "请选择提交申请的部门。"},
    {"Please input a approve remark.", "请输入审批意见。"},
    {"Please input the comments of approve.", "请输入审批意见。"},
    {"Please input the message of approve.", "请输入审批意见。"},
    {"Please input a physical number and a receiver.", "请输入实物编号和收货人。"},
    {"Please select receive department.", "请选择收货部门。"},
    {"The send sheet could not be stored.", "无法保存该发送单。"},
    {"The send sheet does not exist.", "该发送单不存在。"},
    {"The send sheet could not be deleted.", "无法删除该发送单。"},
    {"The piece of sds has already start.you can not delete.", "该发送单已启动，不能删除。"},
    {"There are no detail ,you can not commit.", "没有明细，不能提交。"},
    {"The send sheet has been started; its lines cannot be changed.", "该发送单已启动，其明细不能修改。"},
    {"The application line %1 is no approved application line of this part or material.",
     "申请明细 %1 不是该备件或物料已审批的申请明细。"},
    {"Of %1 on application %2, %3 %4 are left to send: the send sheet would send %5 %4.",
     "申请单 %2 中的%1尚余 %3 %4 可发送：该发送单将发送 %5 %4。"},
    {"Retain amount should pass 0.", "保有数量必须大于0。"},
    {"Min amount should pass 0.", "最低数量必须大于0。"},
    {"The Min Amount can not large than Retain Amount.", "最低数量不能大于保有数量。"},
    {"The ship has a setting of this part already.", "该船舶已有此备件的设置。"},
    {"The ship has a setting of this material already.", "该船舶已有此物料的设置。"},
    {"The setting to read is not named.", "未指定要读取的设置。"},
    {"Please config ship part information of the part type at first,\npart apply sheet based on "
     "partWantedCount.",
     "请先配置船舶备件设置，备件申请单按保有数量生成。"},
    {"No material of the ship is below its minimum: there is nothing to apply for.",
     "该船舶没有低于最低数量的物料，无需申请。"},
    {"Stock below the minimum on board %1", "%1 船上库存低于最低数量"},
    // Warehouses and stock.
    {"The warehouse was not found.", "未找到该仓库。"},
    {"The warehouse could not be deleted.", "无法删除该仓库。"},
    {"Please select a material unit", "请选择物料单位"},
    {"Only spare parts and materials are taken into stock.", "只有备件和物料可以入库。"},
    {"The part or material was not found.", "未找到该备件或物料。"},
    {"The stock entity could not be saved.", "无法保存该库存实体。"},
    {"The warehouse holds %1 of %2, less than the %3 takes out (%4).",
     "仓库中 %2 的库存为 %1，少于该%3要出库的数量（%4）。", "3"},
    {"The stock could not be booked.", "无法记入库存。"},
    {"Please select a stock in way", "请选择入库方式"},
    {"Please select a stock out way", "请选择出库方式"},
    {"The record is still used by %1: it cannot be deleted. Stock leaves a warehouse only by the sheets and "
     "checks that move it, and its stock checks stay as its record.",
     "该记录仍被%1使用，无法删除。库存只能通过出入库单和盘点移出仓库，仓库的盘点单作为其记录保留。"},
    {"The stock sheet was not found.", "未找到该出入库单。"},
    {"The stock sheet %1 has been submitted and cannot be changed.", "出入库单 %1 已提交，不能修改。"},
    {"The stock sheet could not be deleted.", "无法删除该出入库单。"},
    {"The quantity must be a number above 0 with at most five decimals.",
     "数量必须是大于 0、最多五位小数的数字。"},
    {"A stock line is either \"in\" or \"out\".", "库存明细只能是\"入库\"或\"出库\"。"},
    {"The warehouse holds no stock of this entity.", "该仓库没有此实体的库存。"},
    {"The stock check was not found.", "未找到该盘点单。"},
    {"The stock check %1 has been submitted and its lines cannot be changed.",
     "盘点单 %1 已提交，其明细不能修改。"},
    {"The count must be a number of at most ten digits and five decimals.",
     "盘点数量必须是最多十位整数、五位小数的数字。"},
    {"The check has a line of this entity already: please edit that line.",
     "该盘点单已有此实体的明细：请编辑该明细。"},
    {"The difference must be a number of at most ten digits and five decimals.",
     "差异数量必须是最多十位整数、五位小数的数字。"},
    {"The counted quantity cannot be below 0.", "盘点数量不能小于 0。"},
    {"Please putin  Checker name.", "请输入盘点人姓名。"},
    // Finance: bills, budgets, expenses and settlements.
    {"This bill has apply to pay the monye.you can not %1.", "该账单已申请付款，不能%1。", "1"},
    {"This bill has pass approve.you can not %1.", "该账单已审批通过，不能%1。", "1"},
    {"This bill has already pay the monye.you can not %1.", "该账单已付款，不能%1。", "1"},
    {"This bill has already file on.you can not %1.", "该账单已归档，不能%1。", "1"},
    {"The Bill has already pass check", "该账单已审核通过"},
    {"The Bill has already file on", "该账单已归档"},
    {"The Bill has already been file on", "该账单已归档"},
    {"This piece of bill has not been checked can not file on.", "该账单尚未审核，不能归档。"},
    {"Payment projectName can't be null.", "付款项目名称不能为空。"},
    {"Please select concrete fin item", "请选择具体的财务科目"},
    {"Please input the money of the account.", "请输入账单金额。"},
    {"Only a user who may pay bills enters a paid one.", "只有可以付款的用户才能录入已付款的账单。"},
    {"Please select payment date of the account.", "请选择账单的付款日期。"},
    {"The bill could not be stored.", "无法保存该账单。"},
    {"The bill does not exist.", "该账单不存在。"},
    {"The bill cannot be edited in its status with your rights.", "以您的权限，不能编辑当前状态的账单。"},
    {"The bill could not be deleted.", "无法删除该账单。"},
    {"The start date is after the end date.", "开始日期晚于结束日期。"},
    {"Please input check idea", "请输入审核意见"},
    {"This piece of budget has already been submitted.you can not %1", "该预算已提交，不能%1", "1"},
    {"This piece of budget has already pass check.you can not %1", "该预算已审核通过，不能%1", "1"},
    {"This piece of bugdet information has already been fail checked you can not delete",
     "该预算信息审核未通过，不能删除"},
    {"Please Select The End Date.", "请选择结束日期。"},
    {"Budget date can be early than today.", "预算日期不能早于今天。"},
    {"The end date must be after %1, the end date of the ship's previous budget.",
     "结束日期必须晚于该船上一预算的结束日期 %1。"},
    {"The budget could not be stored.", "无法保存该预算。"},
    {"The budget does not exist.", "该预算不存在。"},
    {"The budget cannot be edited in its status with your rights.", "以您的权限，不能编辑当前状态的预算。"},
    {"The budget could not be deleted.", "无法删除该预算。"},
    {"The budget item does not exist.", "该预算科目不存在。"},
    {"Please input the budget amount.", "请输入预算金额。"},
    {"The budget item could not be stored.", "无法保存该预算科目。"},
    {"Please select a ship to config budget info.", "请选择要配置预算信息的船舶。"},
    {"The ship already has this budget item.", "该船舶已有此预算科目。"},
    {"The budget item could not be given.", "无法分配该预算科目。"},
    {"The ship does not have this budget item.", "该船舶没有此预算科目。"},
    {"DateStart can be early than DateEnd.", "开始日期不能晚于结束日期。"},
    {"Please input disburse expense.", "请输入支出费用。"},
    {"An amount takes at most %1 digits before the decimal point and %2 after it.",
     "金额的整数部分最多 %1 位，小数部分最多 %2 位。"},
    {"A quantity takes at most %1 digits before the decimal point and %2 after it.",
     "数量的整数部分最多 %1 位，小数部分最多 %2 位。"},
    {"The sum of these amounts passes the largest amount that can be counted.",
     "这些数值的合计超出了可计算的最大值。"},
    {"Please input the date of disburse.", "请输入支出日期。"},
    {"Please select currency.", "请选择币种。"},
    {"Please select Currency.", "请选择币种。"},
    {"Please input budget project.", "请输入预算项目。"},
    {"The expense could not be stored.", "无法保存该费用。"},
    {"The expense does not exist.", "该费用不存在。"},
    {"The expense could not be deleted.", "无法删除该费用。"},
    {"%1 lies in the ship's settlement from %2 to %3 (settled on %4): what a settlement took no longer changes.",
     "%1 属于该船 %2 至 %3 的结算（结算日期 %4）：结算已收入的款项不能再更改。"},
    {"This ship has ready doing settle init,can not init Settle info again.",
     "该船舶已进行结算初始化，不能再次初始化结算信息。"},
    {"Start Date can not be null.", "开始日期不能为空。"},
    {"End Date can not be null.", "结束日期不能为空。"},
    {"Sttle Account Date can not be null.", "结算日期不能为空。"},
    {"Start Date can not late End Date.", "开始日期不能晚于结束日期。"},
    {"Please input sum.", "请输入金额。"},
    {"The settlement could not be stored.", "无法保存该结算。"},
    {"Please select the End date.", "请选择结束日期。"},
    {"The end date must be earlier than today.", "结束日期必须早于今天。"},
    {"The price type is unknown.", "价格类型未知。"},
    {"Please init the settlement of this ship first.", "请先初始化该船舶的结算。"},
    {"The ship has already been settled up to %1.", "该船舶已结算至 %1。"},
    {"The settlement line does not exist.", "该结算明细不存在。"},
    {"Please input the amounts of the line.", "请输入该明细的金额。"},
    {"The settlement line could not be stored.", "无法保存该结算明细。"},
    // Repair.
    {"The annual plan does not exist.", "该年度计划不存在。"},
    {"This piece of annual plan has already been submitted or approved.", "该年度计划已提交或已审批。"},
    {"The annual plan could not be deleted.", "无法删除该年度计划。"},
    {"Only an approved annual plan can be arranged.", "只有已审批的年度计划才能安排。"},
    {"The arrangement could not be stored.", "无法保存该安排。"},
    {"The arrangement does not exist.", "该安排不存在。"},
    {"This arrange has been arranged,not allowed to delete.", "该安排已安排，不允许删除。"},
    {"The arrangement could not be deleted.", "无法删除该安排。"},
    {"The repair order does not exist.", "该修理单不存在。"},
    {"This rep had been confirmed,you can not delete.", "该修理单已确认，不能删除。"},
    {"The repair order could not be deleted.", "无法删除该修理单。"},
    {"The work order does not exist on the ship of the repair order.", "该修理单所属船舶上没有此工单。"},
    {"The work order is already linked to the repair order.", "该工单已关联到此修理单。"},
    {"The arrangements of the plan %1 would come to more than its budget of %2: lower this budget, or raise the "
     "plan's.",
     "计划 %1 的各项安排合计将超过其预算 %2：请降低本项预算，或提高计划预算。"},
    {"The repair project %1 still has open work: works not completed: %2; repair orders not confirmed: %3.",
     "修理项目 %1 仍有未完成的工作：未完成的修理工作：%2；未确认的修理单：%3。"},
    {"The consumed quantity must be a number above 0 with at most five decimals.",
     "消耗数量必须是大于0的数，最多五位小数。"},
    {"The link could not be stored.", "无法保存该关联。"},
    {"Please select a Dept", "请选择部门"},
    // Certificates.
    {"The certificate to exchange was not found.", "未找到要换发的证书。"},
    {"The certificate %1 is not valid and cannot be exchanged.", "证书 %1 已失效，不能换发。"},
    {"The certificate could not be exchanged.", "无法换发该证书。"},
    {"The certificate was not found.", "未找到该证书。"},
    {"The certificate still has open checks: cancel them on its Check Schedule tab first.",
     "该证书仍有未完成的检验：请先在其检验计划页中取消。"},
    {"The certificate could not be deleted.", "无法删除该证书。"},
    {"The certificate %1 is not valid: no check can be scheduled.", "证书 %1 已失效：不能安排检验。"},
    {"The check %1 has been carried out already.", "检验 %1 已执行。"},
    {"The check was not found.", "未找到该检验。"},
    {"A check needs its result, its date and its organisation.", "检验需要结果、日期和检验机构。"},
    {"The check date %1 is after today (%2): a check is recorded once it has been carried out.",
     "检验日期 %1 晚于今天（%2）：检验完成后才能登记。"},
    {"This check of the certificate %1 was recorded already on %2 (check %3).",
     "证书 %1 的这项检验已于 %2 登记过（检验 %3）。"},
    {"The check could not be recorded.", "无法记录该检验。"},
    {"Could not get parent type info.", "无法获取上级类型信息。"},
    {"A certificate type needs its name.", "证书类型需要名称。"},
    {"The type could not be added.", "无法添加该类型。"},
    {"The certificate type was not found.", "未找到该证书类型。"},
    {"The certificate type has types below it and cannot be deleted.", "该证书类型下还有类型，不能删除。"},
    {"Certificates or applications are filed under the certificate type; it cannot be deleted.",
     "该证书类型下有证书或申请，不能删除。"},
    {"The certificate type could not be deleted.", "无法删除该证书类型。"},
    {"The type %1 is filed there already.", "类型 %1 已在其中。"},
    {"The type %1 cannot be filed under itself or under a type filed below it.",
     "类型 %1 不能归在其自身或其下级类型之下。"},
    // Crew: applications, wages, signing on and off.
    {"This application has been submitted and can not be %1.", "该申请已提交，不能%1。", "1"},
    {"This application has passed approval and can not be %1.", "该申请已审批通过，不能%1。", "1"},
    {"Please select an applicant.", "请选择申请人。"},
    {"Please select apply type", "请选择申请类型"},
    {"Please select date of the crew application.", "请选择船员申请日期。"},
    {"A text of the application holds more than %1 characters.", "申请中的文字超过 %1 个字符。"},
    {"The applicant does not belong to the department the application is submitted under.",
     "申请人不属于提交该申请的部门。"},
    {"The wage to pay was not found.", "未找到要支付的工资。"},
    {"The wage could not be paid.", "无法支付该工资。"},
    {"The assignment was not found.", "未找到该派员记录。"},
    {"The assignment could not be saved.", "无法保存派员记录。"},
    {"The assignment %1 is signed on already.", "派员记录 %1 已上船。"},
    {"The assignment %1 is signed off already.", "派员记录 %1 已下船。"},
    {"The assignment %1 is not signed on; it cannot be signed off.", "派员记录 %1 尚未上船，不能下船。"},
    {"Please select date of crew aboard.", "请选择船员上船日期。"},
    {"Please select a port of crew aboard.", "请选择船员上船港口。"},
    {"Please select date of crew disembark.", "请选择船员下船日期。"},
    {"The disembark date %1 is before the real up date %2.", "下船日期 %1 早于实际上船日期 %2。"},
    {"%1 is on board %2 on the voyage %3: he signs off there before he signs on again.",
     "%1 正在 %2 船上（航次 %3）：须先在该航次下船，才能再次上船。"},
    {"Please select employ down reason.", "请选择下船原因。"},
    {"%1 is not on board: a man goes on board by signing on for a voyage.", "%1 不在船上：船员须在航次中办理上船才算在船。"},
    {"%1 is on board %2 on the voyage %3: his status changes when he signs off.",
     "%1 正在 %2 船上（航次 %3）：下船后其状态才会改变。"},
    {"The port was not found.", "未找到该港口。"},
    // Voyages.
    {"The voyage to copy was not found.", "未找到要复制的航次。"},
    {"%1 is under way on the voyage %2: finish it before another voyage starts.",
     "%1 正在航次 %2 中航行：须先完成该航次，才能开始另一个航次。"},
    {"The voyage could not be saved.", "无法保存该航次。"},
    {"The preparation items could not be copied.", "无法复制准备项目。"},
    {"The voyage was not found.", "未找到该航次。"},
    {"The voyage %1 has started, finished or been filed; it cannot be deleted.",
     "航次 %1 已开始、已结束或已归档，不能删除。"},
    {"The voyage could not be deleted.", "无法删除该航次。"},
    {"The person is on board: his assignment is kept until he signs off.",
     "该船员在船上：离船之前保留其派员记录。"},
    {"The person has signed off: the assignment is the voyage's record and cannot be deleted.",
     "该船员已离船：此派员是航次的记录，不能删除。"},
    {"The voyage is over: its crew assignments are its record and cannot be deleted.",
     "该航次已结束：其派员是航次的记录，不能删除。"},
    {"The voyage is over: no crew can be assigned to it.", "该航次已结束：不能再向其派员。"},
    {"The voyage is over: nobody can sign on for it.", "该航次已结束：不能再为其办理上船。"},
    {"The voyage item was not found.", "未找到该航次项目。"},
    {"The voyage item %1 is finished; its execution records cannot change.",
     "航次项目 %1 已完成，其执行记录不能修改。"},
    {"The preparation item %1 is finished; it cannot be changed or deleted.",
     "准备项目 %1 已完成，不能修改或删除。"},
    {"The voyage item %1 is finished; it cannot be changed or deleted.",
     "航次项目 %1 已完成，不能修改或删除。"},
    {"Please select real arriving port.", "请选择实际到达港口。"},
    {"Please select real arriving time.", "请选择实际到达时间。"},
    {"The real arrival (%1) is before the real departure (%2).",
     "实际到达时间（%1）早于实际离港时间（%2）。"},
    // Ship-shore synchronisation.
    {"The synchronisation of this ship stands at another step (log %1); open the window again to see it.",
     "该船舶的同步已处于另一步骤（日志 %1）；请重新打开窗口查看。"},
    {"The request is no step of the synchronisation.", "该请求不是同步的步骤。"},
    {"The package could not be made.", "无法生成数据包。"},
    {"The file is not a synchronisation package.", "该文件不是同步数据包。"},
    {"The synchronisation log could not be written.", "无法写入同步日志。"},
    {"A ship can be separated only by its own company.", "船舶只能由其所属公司分离。"},
    // The movements a regulated stock check books.
    {"Stock check surplus", "盘盈"},
    {"Stock check shortage", "盘亏"},
    // A ship's stock settings and the application drawn up from its shortages.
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
    {"This record is your own: nobody else is named to decide on it. Name another approver in %1.",
     "这是您自己的记录：没有指定其他人审批。请在“%1”中指定另一位审批人。"},
    {"You cannot decide on your own record.", "您不能审批自己的记录。"},
    {"Nobody may take over the work items of this user.", "没有人能接手该用户的待办事项。"},
    // Amounts of money, and settlements of one currency.
    {"A line of a settlement keeps the settlement's currency.", "结算明细须使用结算本身的币种。"},
    {"The lines of this settlement are in different currencies: their sum cannot be made.",
     "该结算的明细币种不同，无法合计。"},
    // Reports.
    {"No such ship", "没有此船舶"},
    {"This report needs one of your company's ships.", "此报表需要贵公司的一艘船舶。"},
    {"This report shows your own company's data only.", "此报表只显示贵公司自己的数据。"},
    {"No such report", "没有此报表"},
    {"There is no such report for you.", "没有可供您查看的此报表。"},
    {"Unknown format", "未知格式"},
    {"Report pages are answered as HTML only.", "报表页面只以 HTML 格式提供。"},
    {"Reports are exported as PDF files only.", "报表只能导出为 PDF 文件。"},
    {"Reports cannot be made into PDF files here.", "此处无法将报表生成为 PDF 文件。"},
    {"Report too long", "报表过长"},
    {"The report takes %1 pages, more than the %2 a PDF file may hold.",
     "该报表共 %1 页，超过了 PDF 文件最多可容纳的 %2 页。"},
    {"The report's file could not be written: the server's disk may be full.",
     "无法写入报表文件：服务器的磁盘可能已满。"},
    {"Prepared for %1 on %2", "%1 于 %2 生成"},
    {"%1 rows", "共 %1 行"},
    {"The first %1 of %2 rows: a report shows at most %1.", "共 %2 行，显示前 %1 行：报表最多显示 %1 行。"},
    {"Export as PDF", "导出为 PDF"},
    // The navigation monitor's page.
    {"Navigation Monitor", "航行监控"},
    {"As of %1", "截至 %1"},
    {"Your company has no ships.", "贵公司没有船舶。"},
    {"Ship", "船舶"},
    {"State", "状态"},
    {"Voyage", "航次"},
    {"From", "出发港"},
    {"To", "目的港"},
    {"Left", "离港时间"},
    {"Arrival", "到港时间"},
    {"Passage done", "已航行"},
    {"Under way", "航行中"},
    {"In port", "在港"},
    {"No voyage", "无航次"},
    // Work items handed over, and the report of a repair of the administrator's rights.
    {"Handed over from %1 to %2.", "由 %1 移交给 %2。"},
    {"%1 holds every right already", "%1 已拥有全部权限"},
};

// The words that fill a message's places: the names of records and what is done to them (module
// files name them in workflows: "noun", "verb"), in the places a message marks for them. Matched
// whatever their case ("the bill").
const Message kTerms[] = {
    {"The record", "记录"},
    {"The annual plan", "年度计划"},
    {"The application", "申请单"},
    {"The arrangement", "安排"},
    {"The bill", "账单"},
    {"The budget", "预算"},
    {"The certificate", "证书"},
    {"The crew assignment", "航次派员"},
    {"The preparation item", "准备项目"},
    {"The repair order", "修理单"},
    {"The repair project", "修理项目"},
    {"The repair work", "修理工作"},
    {"The send sheet", "发送单"},
    {"The stock check", "盘点单"},
    {"The stock sheet", "出入库单"},
    {"The voyage", "航次"},
    {"The voyage item", "航次项目"},
    {"The user", "用户"},
    {"The work order", "工单"},
    {"maintenance jobs", "保养工作"},
    {"check schedules", "检验计划"},
    {"job classes", "工作级别"},
    {"planned-maintenance items", "计划保养项目"},
    {"crew certificate types", "船员证书类型"},
    {"sheet", "出库单"},
    {"check", "盘点单"},
    {"edit", "编辑"},
    {"delete", "删除"},
    {"edited", "编辑"},
    {"deleted", "删除"},
    {"changed so", "这样修改"},
    {"changed in its items", "修改其科目"},
    {"changed in its execution records", "修改其执行记录"},
    {"changed in its lines", "修改其明细"},
    {"changed in its parts", "修改其备件"},
    {"changed", "修改"},
    {"applied for payment", "申请付款"},
    {"approved", "审批通过"},
    {"arranged", "安排"},
    {"arranged again", "重新安排"},
    {"cancelled", "取消"},
    {"checked", "审核"},
    {"completed", "完成"},
    {"confirmed", "确认"},
    {"filed", "归档"},
    {"finished", "完成"},
    {"given a defect", "记录缺陷"},
    {"left out", "略过"},
    {"made invalid", "作废"},
    {"marked as a check error", "标记为审核错误"},
    {"paid", "付款"},
    {"passed", "通过"},
    {"regulated", "调整"},
    {"rejected", "驳回"},
    {"started", "启动"},
    {"submitted", "提交"},
};

// The names of the statuses the workflows of the module files name (from their status tables, or
// the workflow's own "names"), in the places a message marks for them. Matched as written: a name
// of a status is no word of a sentence.
const Message kStatusNames[] = {
    {"Approved", "已审批"},
    {"Arranged", "已安排"},
    {"Cancelled", "已取消"},
    {"Check Error", "审核错误"},
    {"Commanded", "已下达"},
    {"Completed", "已完成"},
    {"Confirmed", "已确认"},
    {"Defect finished", "缺陷已处理"},
    {"Defect left open", "缺陷未处理"},
    {"Draft", "草稿"},
    {"Entered", "已录入"},
    {"Executed early", "提前执行"},
    {"Executed late", "延期执行"},
    {"Executed on time", "按期执行"},
    {"Failed", "未通过"},
    {"Filed", "已归档"},
    {"Finished", "已完成"},
    {"Invalid", "已失效"},
    {"Left out", "已略过"},
    {"Locked", "已锁定"},
    {"Navigation Started", "已开航"},
    {"New", "新建"},
    {"Not arranged", "未安排"},
    {"Not completed", "未完成"},
    {"Not finished", "未完成"},
    {"Not locked", "未锁定"},
    {"Not sent", "未发送"},
    {"On board", "在船"},
    {"Open", "待处理"},
    {"Overdue", "已逾期"},
    {"Paid", "已付款"},
    {"Passed", "已通过"},
    {"Planned", "已计划"},
    {"Regulated", "已调整"},
    {"Rejected", "已驳回"},
    {"Sent", "已发送"},
    {"Signed off", "已离船"},
    {"Submitted", "已提交"},
    {"Suspended", "已暂停"},
    {"Valid", "有效"},
    {"Withdrawn", "已撤销"},
};

// A sentence of the table: its text without places, or a pattern whose groups are the places in
// the order they appear, and how much fixed text it has (the most specific pattern wins).
struct Pattern
{
    // Matches a whole sentence, from "^" to "$". It has one capture group for each place of the
    // English text, so group i + 1 holds the value of places[i]; anything added to the expression
    // has to be non-capturing to keep that true.
    QRegularExpression re;
    // The place numbers in the order of the groups, with repeats. "The first %1 of %2 rows: a
    // report shows at most %1." gives 1, 2, 1, so three groups fill two places.
    QList<int> places;
    // The number of characters outside the places, the measure the patterns are sorted by. "%1
    // rows" has 5 (the blank and "rows"), "As of %1" has 6.
    int fixed = 0;
    // The Chinese sentence with its %1 to %9 still in it; each translation fills a copy, so the
    // pattern can serve again.
    QString chinese;
    // The digits of the places whose value is looked up in Table::terms, as in Message.
    QString termPlaces;
    // The digits of the places whose value is looked up in Table::statuses. A place found in
    // neither string keeps its value as captured.
    QString statusPlaces;
};

// The constant rows in the shape the lookup needs. The constructor fills the four members and
// nothing changes them afterwards: table() gives the one instance out as const. A new sentence,
// term or status name therefore needs a row in the constant tables and no change here.
struct Table
{
    // Sentences without places, from the exact English text to the Chinese one. One hash lookup
    // answers them, with no regular expression run.
    QHash<QString, QString> plain;
    // Sentences with places, those with the most fixed text first. The order is part of the data:
    // the lookup stops at the first pattern that matches, so an unsorted list could let a general
    // sentence take a text meant for a more exact one.
    QList<Pattern> patterns;
    // Words for records and actions, keyed by their English form in lower case. Anything that
    // reads the hash has to lower its key first, as term() does.
    QHash<QString, QString> terms;
    // Status names, keyed as written. They are kept apart from the terms because the same word can
    // need another translation in each role: "Approved" as a status is 已审批, while "approved" as
    // the thing done to a record is 审批通过. One hash with lower-case keys could hold just one of the
    // two.
    QHash<QString, QString> statuses;

    // Builds the lookup in a fixed order: first the expression that recognises a term, because the
    // message patterns contain it, then the messages, divided into plain ones and patterns, then
    // the sorting of the patterns, and last the hashes that translate captured values. The work is
    // done once per process, through table().
    Table()
    {
        // Matches a percent sign with one digit from 1 to 9, so a message can have at most nine
        // different places. "%10" would be read as place 1 followed by the fixed character 0. A
        // percent sign without such a digit stays fixed text.
        static const QRegularExpression place(QStringLiteral("%([1-9])"));
        // A place of a record's name or what is done to it holds one of the terms (whatever its
        // case), so that a number with blanks beside it ("The voyage item Bunkers taken") is no
        // part of the name.
        QStringList words;
        // Terms are escaped so that a character such as the hyphen in "planned-maintenance items"
        // stands for itself within the expression.
        for (const Message &t : kTerms)
            words << QRegularExpression::escape(QString::fromUtf8(t.english));
        // The longest term comes first because an alternation settles on the first alternative
        // with which the whole sentence matches. "The voyage" is also the beginning of "The voyage
        // item": tried first, it would read "The voyage item Pilot does not exist." as the record
        // "The voyage" named "item Pilot". With the longer term in front, place 1 gets "The voyage
        // item" and place 2 gets "Pilot".
        std::sort(words.begin(), words.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        // The outer parentheses are the one capture group of the place. The inner (?i: ... )
        // captures nothing, which keeps the group numbers in step with Pattern::places, and it
        // limits the disregard of case to the term: "the bill" is recognised like "The bill",
        // while the fixed text around it still has to match in case.
        const QString term = QStringLiteral("((?i:") + words.join(QLatin1Char('|')) + QStringLiteral("))");
        // Sorts each message into one of two kinds by whether its English text has a place. The
        // Chinese text is not looked at for this.
        for (const Message &m : kMessages) {
            const QString english = QString::fromUtf8(m.english);
            if (!english.contains(place)) {
                // The English text is the key, so of two rows with the same English text the later
                // one would replace the earlier.
                plain.insert(english, QString::fromUtf8(m.chinese));
                continue;
            }
            Pattern p;
            // The expression is anchored at both ends, here and with the "$" added after the loop.
            // Without the anchors a short sentence would also match inside a longer one, and the
            // rest of that text would be lost in the translation.
            QString re = QStringLiteral("^");
            // Where the part of the English text not yet copied begins: behind the last place
            // handled.
            int at = 0;
            // Goes through the places from left to right, adding to the expression the fixed text
            // before each one and then a group for the place itself. For "The ship %1 is not a
            // ship of your company." the loop runs once: it adds "The ship " (9 characters) and
            // one group, and the 31 characters behind the place are added after the loop, so
            // p.fixed ends at 40.
            for (QRegularExpressionMatchIterator it = place.globalMatch(english); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                // Empty when the message begins with a place, as in "%1 rows"; escaping and
                // counting an empty string changes nothing.
                const QString fixedText = english.mid(at, match.capturedStart() - at);
                p.fixed += fixedText.size();
                // A term place accepts none but the words of kTerms. A sentence with an unlisted
                // word there does not match this pattern, so a new noun or verb needs its row in
                // kTerms before the sentence can be translated. Other places, those of status
                // names included, accept any text, even an empty one. These groups are greedy:
                // where the fixed text between two of them occurs more than once in a sentence,
                // the first group reaches as far as the rest of the pattern lets it.
                re += QRegularExpression::escape(fixedText) +
                      (QByteArray(m.termPlaces).contains(match.captured(1).toLatin1()) ? term
                                                                                       : QStringLiteral("(.*)"));
                // Added in the same step as its group, which is what keeps the two lists parallel.
                p.places.append(match.captured(1).toInt());
                at = match.capturedEnd();
            }
            // The text behind the last place counts too, and is added to the expression below. For
            // a message that ends with a place, such as "As of %1", it is empty.
            p.fixed += english.size() - at;
            re += QRegularExpression::escape(english.mid(at)) + QLatin1Char('$');
            // With this option "." matches line breaks as well. A value that spans several lines,
            // such as a remark typed by a user, would otherwise keep the sentence from matching,
            // and the whole message would stay in English.
            p.re = QRegularExpression(re, QRegularExpression::DotMatchesEverythingOption);
            p.chinese = QString::fromUtf8(m.chinese);
            // The place strings are plain digits, so Latin-1 reads them without loss. They are
            // kept as strings because the lookup just asks whether a digit occurs in them.
            p.termPlaces = QString::fromLatin1(m.termPlaces);
            p.statusPlaces = QString::fromLatin1(m.statusPlaces);
            patterns.append(p);
        }
        // Puts the most specific sentence first. `"Sex" must be one of M, F: "x" is not one of
        // them.` fits two patterns: the short one, with 19 fixed characters, would take everything
        // behind "one of " as its place 2, and the longer one, with 42, separates the list from
        // the refused value. Being sorted first, the longer one wins. The sort is stable, so
        // patterns with equally much fixed text keep their order in kMessages, and that order
        // decides between them.
        std::stable_sort(patterns.begin(), patterns.end(),
                         [](const Pattern &a, const Pattern &b) { return a.fixed > b.fixed; });
        // The keys are lowered to agree with term() and with the (?i: ... ) of the pattern. Two
        // terms that differ only in case would therefore be one entry, and the later row would
        // count.
        for (const Message &t : kTerms)
            terms.insert(QString::fromUtf8(t.english).toLower(), QString::fromUtf8(t.chinese));
        // Not lowered: the lookup takes the captured status name as it stands, so "Approved" is
        // found and "approved" is not.
        for (const Message &t : kStatusNames)
            statuses.insert(QString::fromUtf8(t.english), QString::fromUtf8(t.chinese));
    }

    // Gives the Chinese word for a captured term. What a term place captures has already been
    // matched against the same words, without regard to case, so lowering it leads to the key the
    // constructor stored.
    QString term(const QString &value) const
    {
        // An unknown value is given back as it came, with its blanks and its case: the trimmed,
        // lowered form serves as the key and is never shown.
        return terms.value(value.trimmed().toLower(), value);
    }
};

// The one way to the built table. Its caller is the Chinese lookup, so a process that answers in
// English alone never builds it.
const Table &table()
{
    // A static local object is made at the first call, and the language guarantees that this
    // happens once even when several threads arrive together. Later calls return the same object,
    // which is const, so no lock is taken around the lookups.
    static const Table t;
    return t;
}

// The Chinese text with each place filled; a place the text names twice is filled twice.
QString filled(const QString &chinese, const QHash<int, QString> &values)
{
    // Places are looked for in the Chinese template and not in the values put into it. A record
    // whose name happens to contain "%2" is therefore copied as it stands, whereas a chain of
    // QString::arg() calls could take the mark inside a value filled earlier for a place of the
    // sentence.
    static const QRegularExpression place(QStringLiteral("%([1-9])"));
    QString out;
    // Where the part of the template not yet copied begins; it moves behind each place once that
    // is filled.
    int at = 0;
    for (QRegularExpressionMatchIterator it = place.globalMatch(chinese); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Adds the fixed text up to the place, then its value. With the values 1 = 500 and 2 =
        // 730, the Chinese sentence for a shortened report, which names the places 2, 1, 1,
        // receives 730, 500 and 500. A number without a value yields an empty string, so the place
        // disappears from the sentence instead of showing its mark.
        out += chinese.mid(at, match.capturedStart() - at) + values.value(match.captured(1).toInt());
        at = match.capturedEnd();
    }
    // The text behind the last place. A template without places is returned whole here, since `at`
    // is still 0.
    return out + chinese.mid(at);
}

// Copies a constant table into a list of English and Chinese pairs, in the order of its rows.
// `end` points behind the last row, as with standard iterators. The place strings are left out;
// places() gives those. The list belongs to the caller, so changing it has no effect on the
// lookup.
QList<QPair<QString, QString>> pairs(const Message *begin, const Message *end)
{
    QList<QPair<QString, QString>> out;
    for (const Message *m = begin; m != end; ++m)
        out.append({QString::fromUtf8(m->english), QString::fromUtf8(m->chinese)});
    return out;
}

} // namespace

// Decides the language of an answer from the request alone. Either of two signs is enough: the
// parameter "language" being exactly "chn", or the request's own language text beginning with "zh"
// once blanks around it and differences of case are removed. " zh-CN" counts, since it becomes
// "zh-cn"; "en,zh" does not, because just the beginning is looked at. A request that gives neither
// sign gets false, and so English.
bool StandinMessages::chinese(const StandinRequest &request)
{
    return request.params.value(QStringLiteral("language")) == QLatin1String("chn") ||
           request.language.trimmed().toLower().startsWith("zh");
}

// Tells whether the request says anything about its language. chinese(request) answers false both
// for a request that names another language and for one that names none; a caller that has some
// other source for the user's language needs this to tell the two apart.
bool StandinMessages::namesLanguage(const StandinRequest &request)
{
    // Either source counts, as in chinese(request), and its value is not compared with the known
    // languages: "language=xyz" names a language here, though it does not select Chinese.
    return !request.params.value(QStringLiteral("language")).isEmpty() ||
           !request.language.trimmed().isEmpty();
}

// A member of StandinContext defined beside the rule it uses. It passes the context's own request
// on, so code that has a context and code that has just the request come to the same decision.
bool StandinContext::chinese() const
{
    return StandinMessages::chinese(request);
}

// Translates one finished message, that is, one whose places already hold their values. The lookup
// works backwards from the text: it finds the row the text was made from, reads the values out of
// it and sets them into the Chinese sentence. Callers can therefore compose messages in English
// with no thought of the language. A text that fits no row, an empty one included, comes back
// unchanged.
QString StandinMessages::chinese(const QString &english)
{
    const Table &t = table();
    // The exact lookup comes first because it costs one hash access, and because a sentence that
    // has its own row is to be given that row's translation even if a pattern would match it too.
    const auto plain = t.plain.constFind(english);
    if (plain != t.plain.cend())
        return plain.value();
    // Tries the patterns in their sorted order and leaves at the first match. A text without a row
    // is tested against each pattern before it is given up, which makes unknown texts the most
    // expensive ones to look up.
    for (const Pattern &p : t.patterns) {
        const QRegularExpressionMatch match = p.re.match(english);
        if (!match.hasMatch())
            continue;
        // Keyed by place number and not by position, since the Chinese sentence may name the
        // places in another order. When the English sentence has a place twice, the later capture
        // replaces the earlier; both come from the same value when the sentence was composed from
        // this row.
        QHash<int, QString> values;
        for (int i = 0; i < p.places.size(); ++i) {
            const int place = p.places.at(i);
            // Group 0 is the whole match, so the value of the first place is in group 1.
            const QString value = match.captured(i + 1);
            // The place number as a digit, to be looked for in strings such as "14".
            const QString number = QString::number(place);
            // Chooses how a value is translated: as a term, as a status name, or not at all. `The
            // bill B7 is "Approved" and cannot be deleted.` matches the row with the marks "14"
            // and "3". Place 1, "The bill", becomes 账单; place 2 keeps B7; place 3, "Approved",
            // becomes 已审批; place 4, "deleted", becomes 删除. A place marked in both strings would be
            // treated as a term. A status name missing from kStatusNames stays in English within
            // the Chinese sentence, where it does not prevent the match.
            values.insert(place, p.termPlaces.contains(number)     ? t.term(value)
                                 : p.statusPlaces.contains(number) ? t.statuses.value(value, value)
                                                                   : value);
        }
        // The result is final: a later pattern that would match as well is not considered.
        return filled(p.chinese, values);
    }
    // No error is raised for a text without a row; the user reads the English one. A missing row
    // therefore shows itself only in the answer, or where the table is compared with the messages
    // in use.
    return english;
}

// Gives a message in the language asked for. For English the text is handed back without a lookup,
// so a misspelt or missing row has no effect on English answers.
QString StandinMessages::text(const QString &english, bool chinese)
{
    // The qualified name is needed: within this function the parameter `chinese` hides the
    // function of the same name, and an unqualified call would try to call a bool.
    return chinese ? StandinMessages::chinese(english) : english;
}

// Makes a page in the chosen language, with the status passed through as given. Title and text are
// looked up separately, so each has to have its own row, as "Session ended" and the sentence
// telling the user to log in again have. Both are expected in English; the caller does not
// translate them first.
StandinResponse StandinMessages::page(bool chinese, int status, const QString &title, const QString &text)
{
    // StandinMessages::text is written out in full because the parameter `text` hides the function
    // here.
    return StandinResponse::page(status, StandinMessages::text(title, chinese), StandinMessages::text(text, chinese));
}

// Translates the texts of a result and leaves its other fields as they are, so a client that
// decides by a code in the result sees the same one in either language. The result is taken by
// value: the changes go into this function's own copy, which is returned, and a caller that passes
// a named object and ignores the return value keeps the English texts.
StandinResult StandinMessages::inLanguage(StandinResult result, bool chinese)
{
    if (chinese) {
        // The two messages are looked up independently of each other. One may have a row and the
        // other none, in which case that other one stays in English; an empty one stays empty,
        // since no row fits an empty text.
        result.message = StandinMessages::chinese(result.message);
        result.detailedMessage = StandinMessages::chinese(result.detailedMessage);
    }
    return result;
}

// The sentences as they are in the table, with %1 to %9 unfilled and without a mark of which
// places hold terms. A check that each message the code sends has a row can compare the source
// texts with the first of each pair.
QList<QPair<QString, QString>> StandinMessages::messages()
{
    // std::begin and std::end take the size from the array itself, so a row added to the table is
    // included without a count to keep up.
    return pairs(std::begin(kMessages), std::end(kMessages));
}

// The words for records and actions as kTerms spells them ("The bill"), not the lower-case keys of
// Table::terms. Whoever compares a module file's noun or verb with this list has to disregard
// case, as the lookup does.
QList<QPair<QString, QString>> StandinMessages::terms()
{
    return pairs(std::begin(kTerms), std::end(kTerms));
}

// The status names as kStatusNames spells them. Here a comparison has to respect case, because the
// lookup finds a status name only in exactly this spelling.
QList<QPair<QString, QString>> StandinMessages::statusNames()
{
    return pairs(std::begin(kStatusNames), std::end(kStatusNames));
}

// Lists the messages that have marked places, with the marks, to go with messages(), which leaves
// them out. With both, a caller can tell for a given place whether what is put there needs a row
// in kTerms or in kStatusNames. The marks are digit strings as in Message.
QList<StandinMessages::Places> StandinMessages::places()
{
    QList<Places> out;
    for (const Message &m : kMessages) {
        // Looks at the first character of each string, which is the terminating zero when the
        // string is empty. Neither pointer is null in this table, since a row that does not give
        // them takes the default "". The row on the stock a warehouse holds, marked "3", is
        // listed; "The ship %1 is not a ship of your company." is not, because its place holds an
        // ordinary value.
        if (*m.termPlaces || *m.statusPlaces)
            out.append({QString::fromUtf8(m.english), QString::fromLatin1(m.termPlaces),
                        QString::fromLatin1(m.statusPlaces)});
    }
    return out;
}
