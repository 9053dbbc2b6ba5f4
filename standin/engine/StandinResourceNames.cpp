/*
 * Turns the codes of tree nodes and rights into names people read. Fixed tables hold the words for
 * windows, panes and deeds, while captions of menus and reports are looked up in StandinModules on
 * each call. An action's code is matched to its window, the rest is cut into words, and the last
 * word is read as the deed, those before it as the pane. The tree gets a Chinese name or an empty
 * one; a refusal falls back from Chinese to English and at last to the code's own words.
 */
#include "StandinResourceNames.h"

#include "StandinModules.h"

#include <QHash>

namespace {

// One row of the tables below. The code is matched exactly, in capitals as written here, and may
// stand in both the pane and the verb table (CHECK, DETAIL), since a word's place in the action's
// code decides which table is asked.
struct Name
{
    const char *code;
    const char *chinese;
    const char *english = ""; // the name a refusal gives in English
};

// Windows whose menu entry has another name than the window.
const Name kWindows[] = {
    {"SYS_CONFIGURE", "资源配置", "Resource Configuration"},
    // The panes several windows borrow, declared as windows of their own.
    {"COMBINATION_NONSTANDARD_CWBT", "设备部件树", "Equipment Code Tree"},
    {"COMBINATION_STD", "部门树", "Department Tree"},
    {"PSN_INFO_DEPT_STD", "员工部门树", "Employee Department Tree"},
    {"SYS_ROLEMENU", "角色菜单", "Role Menus"},
    {"SYS_USER", "用户管理", "User Management"},
    {"SYS_APPROVER", "审批人", "Approvers"},
    {"SYS_REPORTCONFIG", "报表配置", "Report Configuration"},
    {"SYS_COMPANYRESOURCE", "公司资源", "Company Resources"},
    {"SYS_ROLE", "角色管理", "Role Management"},
    {"SYS_AUTHORITY", "权限组管理", "Authority Management"},
    {"SYS_UPDATE", "系统更新", "System Update"},
    {"CRT_INFO", "证书信息", "Certificate Information"},
    {"EQU_MANAGE", "设备管理", "Equipment Management"},
    {"FIN_BILLAPPORVE", "账单审批", "Bill Approval"},
    {"MTR_SHIPLIST", "船舶物料信息", "Ship Materials"},
    {"PRT_SHIPLIST", "船舶备件信息", "Ship Spare Parts"},
    {"PSN_BASICINFO", "员工信息", "Employee Information"},
    {"PSN_APPLY", "人员申请", "Crew Application"},
    {"PSN_APPROVE", "人员审批", "Crew Approval"},
    {"PSN_SALARYSEND", "工资发放", "Salary Payment"},
    {"PSN_SHIPONOFF", "船员上下船", "Crew Sign On and Off"},
    {"REP_APPROVE", "年度修理计划审批", "Annual Repair Plan Approval"},
    {"REP_PROJECT", "修理项目", "Repair Projects"},
    {"SYNC_IMMEDIATE", "即时同步", "Immediate Synchronisation"},
    {"SYNC_EXTRACT", "导出船端数据", "Ship Data Export"},
    {"SYNC_ISOLATE", "船舶分离", "Ship Separation"},
    {"VYG_TRACE", "航次跟踪", "Voyage Trace"},
    {"VYG_ITME", "航次项目", "Voyage Items"},
    {"VYG_PASSAGEINFO", "航线管理", "Shipping Lines"},
    {"VYG_PLAN", "航次计划", "Voyage Plans"},
    {"WHS_WHSMANAGE", "仓库信息", "Warehouse Information"},
    {"WHS_STOCKINFOANDSTOCKALARM", "库存", "Stock"},
    {"WHS_STOCKINANDOUT", "出入库", "Stock In and Out"},
};

// The words of a window action's pane ("BASICINFO_LIST": 基本信息 + 列表, "Basic Information" + "List").
const Name kPaneWords[] = {
    {"ALARMLIST", "提醒列表", "Alarm List"},
    {"ANCHORLIST", "锚泊列表", "Anchorage List"},
    {"APPROVEHISLIST", "审批历史", "Approval History List"},
    {"APPROVEHISTORY", "审批历史", "Approval History"},
    {"APSSTATUS", "申请单状态", "Application Status"},
    {"ASSIGNLIST", "派员列表", "Assignment List"},
    {"AUTHLIST", "权限组列表", "Authority List"},
    {"AUTHRESOURCELIST", "权限组资源列表", "Authority Resource List"},
    {"BASICINFO", "基本信息", "Basic Information"},
    {"BILLBASIC", "账单", "Bill"},
    {"BLUEPRINTINFO", "图纸", "Drawing"},
    {"BPTYPE", "图纸类型", "Drawing Type"},
    {"CERTTYPE", "船员证书类型", "Crew Certificate Type"},
    {"CET", "计数器实体类型", "Counter Entity Type"},
    {"CHECK", "检验", "Check"},
    {"CHECKHISTORY", "检验历史", "Check History"},
    {"CHECKSCHEDULE", "检验计划", "Check Schedule"},
    {"CHKSTATUS", "检验状态", "Check Status"},
    {"CHKTYPE", "检验类型", "Check Type"},
    {"CITY", "城市", "City"},
    {"COMMANSELECT", "工单", "Work Order"},
    {"COMPANY", "公司", "Company"},
    {"CONTRACTLIST", "合同列表", "Contract List"},
    {"COUNTER", "计数器", "Counter"},
    {"COUNTERINFO", "计数器", "Counter"},
    {"COUNTERSTATUS", "计数器状态", "Counter Status"},
    {"COUNTRY", "国家", "Country"},
    {"CRTLIST", "证书列表", "Certificate List"},
    {"CRTORG", "发证机构", "Issuing Organisation"},
    {"CRTOWNER", "证书所有者", "Certificate Owner"},
    {"CRTSTATUS", "证书状态", "Certificate Status"},
    {"CURRENCY", "币种", "Currency"},
    {"CWBT", "CWBT 编码", "CWBT Code"},
    {"DEPT", "部门", "Department"},
    {"DEPTUPDATELIST", "部门权限列表", "Department Rights List"},
    {"DETAIL", "明细", "Detail"},
    {"DETAILLIST", "明细列表", "Detail List"},
    {"DICT", "通用字典", "General Dictionary"},
    {"DUTY", "船舶职务", "Ship Duty"},
    {"EFFECTWOSLIST", "关联工单列表", "Affected Work Order List"},
    {"ENTITY", "仓库实体", "Warehouse Entity"},
    {"EQUCLASS", "设备分类", "Equipment Class"},
    {"EQUSTATUS", "设备状态", "Equipment Status"},
    {"FAMILYLIST", "家庭成员列表", "Family Member List"},
    {"FORM", "表单", "Form"},
    {"HISTORYLIST", "历史列表", "History List"},
    {"IMPA", "IMPA 编码", "IMPA Code"},
    {"INFO", "员工", "Employee"},
    {"INFOLIST", "信息列表", "Information List"},
    {"ITEMLIST", "项目列表", "Item List"},
    {"JOBCLASS", "工作分类", "Job Class"},
    {"JOBTYPE", "工作类型", "Job Type"},
    {"LANGUAGE", "语言", "Language"},
    {"LIST", "列表", "List"},
    {"LOGINHISTORYLIST", "登录历史列表", "Login History List"},
    {"NONSTANDARD", "非标准", "Nonstandard"},
    {"NORMALCERTIFICATELIST", "有效证书列表", "Valid Certificate List"},
    {"OFFLIST", "下船列表", "Sign Off List"},
    {"ONLIST", "上船列表", "Sign On List"},
    {"ORGTYPE", "组织类型", "Organisation Type"},
    {"OUTOFDATECERTIFICATELIST", "过期证书列表", "Out of Date Certificate List"},
    {"PARTCONSUMPTION", "备件消耗", "Part Consumption"},
    {"PARTINFO", "备件", "Part"},
    {"PARTSCHEDULED", "备件计划", "Scheduled Parts"},
    {"PLAN", "计划", "Plan"},
    {"PMS", "计划保养项目", "Planned Maintenance Item"},
    {"PNSREWDLIST", "奖惩列表", "Reward and Punishment List"},
    {"PORT", "港口", "Port"},
    {"PRELIST", "准备项目列表", "Preparation List"},
    {"PROJECTLIST", "项目列表", "Project List"},
    {"PRTSTATUS", "备件状态", "Part Status"},
    {"PRTTYPE", "备件类型", "Part Type"},
    {"RECOURCELIST", "资源列表", "Resource List"},
    {"REPINFO", "修理信息", "Repair Information"},
    {"REPORT", "报表", "Report"},
    {"REPORTLIST", "报表列表", "Report List"},
    {"ROLE", "角色", "Role"},
    {"ROLELIST", "角色列表", "Role List"},
    {"ROLEMENULIST", "角色菜单列表", "Role Menu List"},
    {"RPTYPE", "奖惩类型", "Reward and Punishment Type"},
    {"SALARYLIST", "工资列表", "Salary List"},
    {"SDSSTATUS", "发送单状态", "Send Sheet Status"},
    {"SHIPBUDGET", "船舶预算", "Ship Budget"},
    {"SHIPBUDGETLIST", "船舶预算列表", "Ship Budget List"},
    {"SIGNALEMENTLIST", "体貌特征列表", "Looks List"},
    {"STATUSLIST", "状态列表", "Status List"},
    {"STD", "标准", "Standard"},
    {"STOCK", "库存", "Stock"},
    {"STOCKALARM", "库存提醒", "Stock Alarm"},
    {"STOCKDETAILLIST", "盘点明细列表", "Stock Check Detail List"},
    {"STOCKHISTORYLIST", "盘点记录列表", "Stock Check Record List"},
    {"STOCKINLIST", "入库单列表", "Stock In Sheet List"},
    {"STOCKLIST", "库存列表", "Stock List"},
    {"STOCKOUTLIST", "出库单列表", "Stock Out Sheet List"},
    {"TRACE", "跟踪", "Trace"},
    {"TRAINLIST", "培训列表", "Training List"},
    {"TREE", "树", "Tree"},
    {"TYPELIST", "类型列表", "Type List"},
    {"TYPETREE", "类型树", "Type Tree"},
    {"UNIT", "单位", "Unit"},
    {"UNITTYPE", "单位类型", "Unit Type"},
    {"VENDOR", "厂商", "Vendor"},
    {"VENDORTYPE", "厂商类型", "Vendor Type"},
    {"VOYAGELIST", "航次列表", "Voyage List"},
    {"VYGLIST", "航次列表", "Voyage List"},
    {"WAREHOUSELIST", "仓库列表", "Warehouse List"},
    {"WHSIN", "入库", "Stock In"},
    {"WHSOUT", "出库", "Stock Out"},
    {"WORKINFO", "工作项", "Job"},
    {"WORKLIST", "工作列表", "Work List"},
    {"WOSLIST", "工单列表", "Work Order List"},
    {"WOSMANAGE", "工单管理", "Work Order Management"},
    {"YEARPLAN", "年度计划", "Annual Plan"},
    {"YEARPLANAPPROVE", "年度计划审批", "Annual Plan Approval"},
};

// What an action does: the last word of its name, in both languages.
const Name kVerbs[] = {
    {"ABOARD", "上船", "Sign On"},
    {"ADD", "添加", "Add"},
    {"ADDCURWOS", "添加当前工单", "Add Current Work Order"},
    {"ADDFINISH", "添加完工", "Add Completion"},
    {"ADDREPWORKORDER", "添加修理工单", "Add Repair Work Order"},
    {"APPLYPAYMENT", "申请付款", "Apply for Payment"},
    {"APPROVE", "审批", "Approve"},
    {"APPROVED", "审批", "Approve"},
    {"ARRANGE", "安排", "Arrange"},
    {"ARRANGEAGAIN", "重新安排", "Arrange Again"},
    {"ASSIGN", "派员", "Assign Crew"},
    {"CANCEL", "取消", "Cancel"},
    {"CANCLE", "取消", "Cancel"},
    {"CHANGECERTIFICATE", "换证", "Exchange Certificate"},
    {"CHECK", "检验", "Check"},
    {"CHECKCORRECT", "核对正确", "Checked Correct"},
    {"CHECKERROR", "核对错误", "Checked Wrong"},
    {"CLOSE", "关闭", "Close"},
    {"COMPLETE", "完成", "Complete"},
    {"CONFIG", "配置", "Configure"},
    {"CONFIGACTION", "配置操作", "Configure Actions"},
    {"CONFIGMENU", "配置菜单", "Configure Menus"},
    {"CONFIGREPORT", "配置报表", "Configure Reports"},
    {"CONFIRM", "确认", "Confirm"},
    {"COPY", "复制", "Copy"},
    {"CORPDEPT", "添加公司部门", "Add Company Department"},
    {"DEFECT", "缺陷", "Defect"},
    {"DEFECTADD", "添加缺陷", "Add Defect"},
    {"DEL", "删除", "Delete"},
    {"DETAIL", "明细", "Detail"},
    {"DISABLED", "停用", "Disable"},
    {"DISEMBARK", "下船", "Sign Off"},
    {"DOWNLOAD", "下载", "Download"},
    {"EDIT", "编辑", "Edit"},
    {"EDITAPPLYLIST", "编辑申请单", "Edit Application"},
    {"EDITCURWOS", "编辑当前工单", "Edit Current Work Order"},
    {"ENABLED", "启用", "Enable"},
    {"EXPORT", "导出", "Export"},
    {"EXTRACT", "导出", "Extract"},
    {"FAIL", "不通过", "Fail"},
    {"FILE", "归档", "File"},
    {"FILED", "归档", "File"},
    {"FINISH", "完成", "Finish"},
    {"FLEET", "添加船队", "Add Fleet"},
    {"GRAND", "发放", "Pay"},
    {"GRANDRECORD", "发放记录", "Payment Record"},
    {"IMPORT", "导入", "Import"},
    {"INITSETTLE", "初始化结算", "Initialise Settlement"},
    {"INVALID", "作废", "Make Invalid"},
    {"ISOLATE", "分离", "Isolate"},
    {"KEEPPLACE", "存放位置", "Keep Place"},
    {"LEGACY", "遗留", "Legacy"},
    {"OK", "确定", "OK"},
    {"PASS", "通过", "Pass"},
    {"PREVIEW", "预览", "Preview"},
    {"PRINT", "打印", "Print"},
    {"PRINTWOSORDER", "打印工单", "Print Work Order"},
    {"PSNDETAIL", "人员明细", "Person Detail"},
    {"PUBLISH", "发布", "Publish"},
    {"REFRESH", "刷新", "Refresh"},
    {"REFRSH", "刷新", "Refresh"},
    {"REFUSED", "拒绝", "Refuse"},
    {"REGULATE", "调整", "Regulate"},
    {"REJECT", "驳回", "Reject"},
    {"RESET", "重置", "Reset"},
    {"RESETPWD", "重置密码", "Reset Password"},
    {"SAVE", "保存", "Save"},
    {"SETTLE", "结算", "Settle"},
    {"SHIP", "添加船舶", "Add Ship"},
    {"SHIPDEPT", "添加船舶部门", "Add Ship Department"},
    {"START", "启动", "Start"},
    {"STOCKIN", "入库", "Stock In"},
    {"STOCKOUT", "出库", "Stock Out"},
    {"SUBMIT", "提交", "Submit"},
    {"SUREPAYMENT", "确认付款", "Confirm Payment"},
    {"SYNC", "同步", "Synchronise"},
    {"TOTALTIME", "累计时间", "Total Time"},
    {"UNDO", "撤销", "Undo"},
};

// The table's names in one language, by code.
QHash<QString, QString> build(const Name *begin, const Name *end, bool english)
{
    // The literals are UTF-8, so both columns go through fromUtf8; a code listed twice in one
    // table would keep its last row.
    QHash<QString, QString> t;
    for (const Name *n = begin; n != end; ++n)
        t.insert(QString::fromUtf8(n->code), QString::fromUtf8(english ? n->english : n->chinese));
    return t;
}

// Chinese only: englishWindowName reads the English column straight from kWindows.
const QHash<QString, QString> &windows()
{
    static const QHash<QString, QString> t = build(std::begin(kWindows), std::end(kWindows), false);
    return t;
}
const QHash<QString, QString> &paneWords(bool english = false)
{
    // Both languages are built together at the first call and then kept, so later lookups cost one
    // hash access. A new row in kPaneWords needs both names: an empty Chinese one makes
    // chineseAction give up, an empty English one leaves a gap in the pane's text.
    static const QHash<QString, QString> chinese = build(std::begin(kPaneWords), std::end(kPaneWords), false);
    static const QHash<QString, QString> inEnglish =
        build(std::begin(kPaneWords), std::end(kPaneWords), true);
    return english ? inEnglish : chinese;
}
const QHash<QString, QString> &verbs(bool english = false)
{
    // Several codes may share a name, among them spellings such as CANCEL and CANCLE; rights()
    // relies on equal names to say such a pair once.
    static const QHash<QString, QString> chinese = build(std::begin(kVerbs), std::end(kVerbs), false);
    static const QHash<QString, QString> inEnglish = build(std::begin(kVerbs), std::end(kVerbs), true);
    return english ? inEnglish : chinese;
}

// The Chinese caption of the first menu entry with this name, in the order of the menus; empty
// when there is none. Letter case is ignored here, unlike in the tables above, because an entry
// and its window may spell one code differently.
QString menuActionName(const StandinModules &modules, const QString &name)
{
    for (const StandinMenu &m : modules.menus()) {
        for (const StandinMenuAction &a : m.actions) {
            if (a.name.compare(name, Qt::CaseInsensitive) == 0)
                return a.captionChn;
        }
    }
    return QString();
}

// The table goes before the menus, so a row in kWindows overrides the caption of a menu entry with
// the same code.
QString windowName(const StandinModules &modules, const QString &code)
{
    const QString own = windows().value(code);
    return own.isEmpty() ? menuActionName(modules, code) : own;
}

// The words of a window action after its window's code ("FIN_BILLBASIC_HISTORYLIST_PRINT" of
// "FIN_BILLBASIC": HISTORYLIST, PRINT), or after its module's word where the code does not start
// with the window's (a pane of the window named under another code: "EQU_WORKINFO_LIST_DEL" of
// "EQU_MANAGE": WORKINFO, LIST, DEL). The last word is what the action does.
QStringList actionWords(const QString &code, const QString &window)
{
    // The underscore belongs to the test: without it "SYS_ROLE" would also match
    // "SYS_ROLEMENU_LIST_ADD" and leave a broken word. "FIN_BILLBASIC" has 13 characters, so the
    // words start at 14; in the other case only the part before the first underscore is dropped,
    // and a code without an underscore gives no words.
    const QString rest = !window.isEmpty() && code.startsWith(window + QLatin1Char('_'))
                             ? code.mid(window.size() + 1)
                             : code.section(QLatin1Char('_'), 1);
    return rest.split(QLatin1Char('_'), Qt::SkipEmptyParts);
}

// The action's pane and what it does, in Chinese ("列表：删除"); empty where a word is unknown.
QString chineseAction(QStringList words)
{
    // The list comes by value because the deed is taken off its end; what is left is the pane.
    if (words.isEmpty())
        return QString();
    const QString verb = verbs().value(words.takeLast());
    if (verb.isEmpty())
        return QString();
    // Chinese words are joined without spaces: WORKINFO, LIST, DEL gives "工作项列表：删除". One unknown
    // word empties the whole name, so that no half translated name is shown.
    QString pane;
    for (const QString &w : std::as_const(words)) {
        const QString chinese = paneWords().value(w);
        if (chinese.isEmpty())
            return QString();
        pane += chinese;
    }
    // An action directly on the window has no pane words and is named by its deed alone.
    return pane.isEmpty() ? verb : pane + QStringLiteral("：") + verb;
}

// A node of the actions tree: the pane after the longest window code in front (or after the
// module's word), then what it does.
QString actionName(const StandinModules &modules, const QString &code)
{
    // The longest match matters where one window's code begins another's. With windows A_B and
    // A_B_C, the code A_B_C_LIST_ADD must be read as LIST, ADD; the shorter window would leave C
    // in front, a word the pane table may not know. With no match the window stays empty and
    // actionWords drops the module's word.
    QString window;
    for (auto it = modules.windows().cbegin(); it != modules.windows().cend(); ++it) {
        if (code.startsWith(it.key() + QLatin1Char('_')) && it.key().size() > window.size())
            window = it.key();
    }
    return chineseAction(actionWords(code, window));
}

// A code no table names, as words ("SYS_USER": "Sys User").
QString words(const QString &code)
{
    // Empty parts are skipped, so doubled or trailing underscores leave no extra spaces. This is
    // the last resort of the English names.
    QStringList out;
    for (const QString &w : code.split(QLatin1Char('_'), Qt::SkipEmptyParts))
        out << w.left(1).toUpper() + w.mid(1).toLower();
    return out.join(QLatin1Char(' '));
}

// The action's pane and what it does, in English ("Stock Out Sheet List: Keep Place"). Words the
// next pane word repeats are said once ("STOCK_STOCKLIST": "Stock List", "STOCKALARM_ALARMLIST":
// "Stock Alarm List").
QString englishAction(QStringList codeWords)
{
    // No words means the right is the window itself; rightName then gives the window's name
    // without brackets.
    if (codeWords.isEmpty())
        return QString();
    // Unlike the Chinese form this one does not give up: a word missing from the tables is spelled
    // out from the code, so a deed or pane word is named either way.
    const QString last = codeWords.takeLast();
    const QString deed = verbs(true).value(last, words(last));
    QStringList pane;
    for (const QString &w : std::as_const(codeWords)) {
        const QStringList next = paneWords(true).value(w, words(w)).split(QLatin1Char(' '));
        // Looks for the longest run of words that both ends the pane so far and begins the next
        // name. For STOCKALARM_ALARMLIST the pane is "Stock Alarm" and the next name "Alarm List":
        // two words differ, one word ("Alarm") agrees, so only "List" is added. The comparison is
        // by whole words, and for the first pane word the overlap is 0.
        qsizetype overlap = qMin(pane.size(), next.size());
        while (overlap > 0 && pane.mid(pane.size() - overlap) != next.mid(0, overlap))
            --overlap;
        pane += next.mid(overlap);
    }
    return pane.isEmpty() ? deed : pane.join(QLatin1Char(' ')) + QStringLiteral(": ") + deed;
}

// The window whose action (or whose own code) the right is.
QString windowOf(const StandinModules &modules, const QString &right)
{
    // A window's own code is tested before the actions, so a right that is a window's code is
    // never taken for another window's action.
    if (modules.windows().contains(right))
        return right;
    // The first window in the order of windows() that owns the action is taken; an empty result
    // means the right belongs to no window, such as a bare menu entry.
    for (auto it = modules.windows().cbegin(); it != modules.windows().cend(); ++it) {
        if (modules.ownActions(it.key()).contains(right))
            return it.key();
    }
    return QString();
}

QString englishWindowName(const StandinModules &modules, const QString &code)
{
    // The same order as in windowName: the fixed table first, then the menus. A plain loop is
    // enough, as this is a short table.
    for (const Name &n : kWindows) {
        if (code == QLatin1String(n.code))
            return QString::fromUtf8(n.english);
    }
    for (const StandinMenu &m : modules.menus()) {
        for (const StandinMenuAction &a : m.actions) {
            // An entry without an English caption is passed over, so that a later one, or the
            // code's own words, can still give a name.
            if (a.name.compare(code, Qt::CaseInsensitive) == 0 && !a.caption.isEmpty())
                return a.caption;
        }
    }
    return words(code);
}

// Builds the text for one right from its window and its action. "EQU_WORKINFO_LIST_DEL", owned by
// the window EQU_MANAGE, becomes "设备管理（工作项列表：删除）" or "Equipment Management (Job List: Delete)". In
// Chinese the name must be complete; if the window's name or the action's is missing, the code
// goes on to the English form instead of mixing both languages in one name.
QString rightName(const StandinModules &modules, const QString &right, bool inChinese)
{
    // An empty window and a right equal to its window both leave the action empty, and the name is
    // then the window's or menu entry's alone.
    const QString window = windowOf(modules, right);
    // A window's one action may carry the window's own code ("SYS_InitCompany" of "SYS_INITCOMPANY").
    const QStringList action = window.isEmpty() || window.compare(right, Qt::CaseInsensitive) == 0
                                   ? QStringList()
                                   : actionWords(right, window);
    if (inChinese) {
        const QString windowText =
            window.isEmpty() ? menuActionName(modules, right) : windowName(modules, window);
        const QString actionText = chineseAction(action);
        // The action's text is also empty when there is no action at all, so the two cases are
        // told apart by the word list: no words is fine, words without a translation are not.
        if (!windowText.isEmpty() && (action.isEmpty() || !actionText.isEmpty()))
            return action.isEmpty() ? windowText
                                    : windowText + QStringLiteral("（") + actionText + QStringLiteral("）");
    }
    // Without a window the right is looked up as a whole, as a menu entry or by its words; it is
    // not split into pane and deed.
    if (window.isEmpty())
        return englishWindowName(modules, right);
    const QString actionText = englishAction(action);
    return actionText.isEmpty()
               ? englishWindowName(modules, window)
               : englishWindowName(modules, window) + QStringLiteral(" (") + actionText + QLatin1Char(')');
}

} // namespace

QString StandinResourceNames::rights(const StandinModules &modules, const QStringList &codes, bool chinese)
{
    // The names keep the order of the codes. Repeats are judged by the finished name, not by the
    // code: two actions of one window ending in LIST_CANCEL and LIST_CANCLE are both "List:
    // Cancel" and appear once.
    QStringList names;
    for (const QString &code : codes) {
        const QString name = rightName(modules, code, chinese);
        if (!names.contains(name))
            names << name;
    }
    return names.join(chinese ? QStringLiteral("或") : QStringLiteral(" or "));
}

// Picks the source of the name by the node's code first and by its tree second. The prefixes
// ROOT:, MENU: and WINDOW: must be tested before the tree's number, or a "WINDOW:" node among the
// actions would be cut up as if it were an action's code.
QString StandinResourceNames::chinese(const StandinModules &modules, const QVariantMap &node)
{
    const QString code = node.value(QStringLiteral("stdCode")).toString();
    const QString root = node.value(QStringLiteral("stdRootNo")).toString();
    if (code.startsWith(QLatin1String("ROOT:"))) {
        // A root is named by its tree number, not by what follows "ROOT:"; another number gives an
        // empty name.
        static const QHash<QString, QString> roots{{QStringLiteral("100000"), QStringLiteral("菜单")},
                                                   {QStringLiteral("200000"), QStringLiteral("操作")},
                                                   {QStringLiteral("300000"), QStringLiteral("报表")}};
        return roots.value(root);
    }
    // The 5 characters of "MENU:" are cut off before comparing, and here letter case counts. A
    // menu not found ends with an empty name and is not tried as an entry.
    if (code.startsWith(QLatin1String("MENU:"))) {
        for (const StandinMenu &m : modules.menus()) {
            if (m.name == code.mid(5))
                return m.captionChn;
        }
        return QString();
    }
    // 7 is the length of "WINDOW:"; the rest is the window's code.
    if (code.startsWith(QLatin1String("WINDOW:")))
        return windowName(modules, code.mid(7));
    // A code in the report tree that is no report is not given up yet: it goes on to the menu
    // entries below.
    if (root == QLatin1String("300000")) {
        for (const StandinReport &r : modules.reports()) {
            if (r.name == code)
                return r.captionChn;
        }
    }
    // A menu entry (the report tree holds the report window's too).
    if (root != QLatin1String("200000"))
        return menuActionName(modules, code);
    // Left for the actions tree (200000): the owner is found here from the code's beginning, not
    // from the window's list of actions as windowOf does for a refusal.
    return actionName(modules, code);
}
