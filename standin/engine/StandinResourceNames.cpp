#include "StandinResourceNames.h"

#include "StandinModules.h"

#include <QHash>

namespace {

struct Name
{
    const char *code;
    const char *chinese;
    const char *english = ""; // windows: the name a refusal gives in English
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

// The words of a window action's pane ("BASICINFO_LIST": 基本信息 + 列表).
const Name kPaneWords[] = {
    {"ALARMLIST", "提醒列表"},
    {"ANCHORLIST", "锚泊列表"},
    {"APPROVEHISLIST", "审批历史"},
    {"APPROVEHISTORY", "审批历史"},
    {"APSSTATUS", "申请单状态"},
    {"ASSIGNLIST", "派员列表"},
    {"AUTHLIST", "权限组列表"},
    {"AUTHRESOURCELIST", "权限组资源列表"},
    {"BASICINFO", "基本信息"},
    {"BILLBASIC", "账单"},
    {"BLUEPRINTINFO", "图纸"},
    {"BPTYPE", "图纸类型"},
    {"CERTTYPE", "船员证书类型"},
    {"CET", "计数器实体类型"},
    {"CHECK", "检验"},
    {"CHECKHISTORY", "检验历史"},
    {"CHECKSCHEDULE", "检验计划"},
    {"CHKSTATUS", "检验状态"},
    {"CHKTYPE", "检验类型"},
    {"CITY", "城市"},
    {"COMMANSELECT", "工单"},
    {"COMPANY", "公司"},
    {"CONTRACTLIST", "合同列表"},
    {"COUNTER", "计数器"},
    {"COUNTERINFO", "计数器"},
    {"COUNTERSTATUS", "计数器状态"},
    {"COUNTRY", "国家"},
    {"CRTLIST", "证书列表"},
    {"CRTORG", "发证机构"},
    {"CRTOWNER", "证书所有者"},
    {"CRTSTATUS", "证书状态"},
    {"CURRENCY", "币种"},
    {"CWBT", "CWBT 编码"},
    {"DEPT", "部门"},
    {"DEPTUPDATELIST", "部门权限列表"},
    {"DETAIL", "明细"},
    {"DETAILLIST", "明细列表"},
    {"DICT", "通用字典"},
    {"DUTY", "船舶职务"},
    {"EFFECTWOSLIST", "关联工单列表"},
    {"ENTITY", "仓库实体"},
    {"EQUCLASS", "设备分类"},
    {"EQUSTATUS", "设备状态"},
    {"FAMILYLIST", "家庭成员列表"},
    {"FORM", "表单"},
    {"HISTORYLIST", "历史列表"},
    {"IMPA", "IMPA 编码"},
    {"INFO", "员工"},
    {"INFOLIST", "信息列表"},
    {"ITEMLIST", "项目列表"},
    {"JOBCLASS", "工作分类"},
    {"JOBTYPE", "工作类型"},
    {"LANGUAGE", "语言"},
    {"LIST", "列表"},
    {"LOGINHISTORYLIST", "登录历史列表"},
    {"NONSTANDARD", "非标准"},
    {"NORMALCERTIFICATELIST", "有效证书列表"},
    {"OFFLIST", "下船列表"},
    {"ONLIST", "上船列表"},
    {"ORGTYPE", "组织类型"},
    {"OUTOFDATECERTIFICATELIST", "过期证书列表"},
    {"PARTCONSUMPTION", "备件消耗"},
    {"PARTINFO", "备件"},
    {"PARTSCHEDULED", "备件计划"},
    {"PLAN", "计划"},
    {"PMS", "计划保养项目"},
    {"PNSREWDLIST", "奖惩列表"},
    {"PORT", "港口"},
    {"PRELIST", "准备项目列表"},
    {"PROJECTLIST", "项目列表"},
    {"PRTSTATUS", "备件状态"},
    {"PRTTYPE", "备件类型"},
    {"RECOURCELIST", "资源列表"},
    {"REPINFO", "修理信息"},
    {"REPORT", "报表"},
    {"REPORTLIST", "报表列表"},
    {"ROLE", "角色"},
    {"ROLELIST", "角色列表"},
    {"ROLEMENULIST", "角色菜单列表"},
    {"RPTYPE", "奖惩类型"},
    {"SALARYLIST", "工资列表"},
    {"SDSSTATUS", "发送单状态"},
    {"SHIPBUDGET", "船舶预算"},
    {"SHIPBUDGETLIST", "船舶预算列表"},
    {"SIGNALEMENTLIST", "体貌特征列表"},
    {"STATUSLIST", "状态列表"},
    {"STD", "标准"},
    {"STOCK", "库存"},
    {"STOCKALARM", "库存提醒"},
    {"STOCKDETAILLIST", "盘点明细列表"},
    {"STOCKHISTORYLIST", "盘点记录列表"},
    {"STOCKINLIST", "入库单列表"},
    {"STOCKLIST", "库存列表"},
    {"STOCKOUTLIST", "出库单列表"},
    {"TRACE", "跟踪"},
    {"TRAINLIST", "培训列表"},
    {"TREE", "树"},
    {"TYPELIST", "类型列表"},
    {"TYPETREE", "类型树"},
    {"UNIT", "单位"},
    {"UNITTYPE", "单位类型"},
    {"VENDOR", "厂商"},
    {"VENDORTYPE", "厂商类型"},
    {"VOYAGELIST", "航次列表"},
    {"VYGLIST", "航次列表"},
    {"WAREHOUSELIST", "仓库列表"},
    {"WHSIN", "入库"},
    {"WHSOUT", "出库"},
    {"WORKINFO", "工作项"},
    {"WORKLIST", "工作列表"},
    {"WOSLIST", "工单列表"},
    {"WOSMANAGE", "工单管理"},
    {"YEARPLAN", "年度计划"},
    {"YEARPLANAPPROVE", "年度计划审批"},
};

// What an action does: the last word of its name.
const Name kVerbs[] = {
    {"ABOARD", "上船"},
    {"ADD", "添加"},
    {"ADDCURWOS", "添加当前工单"},
    {"ADDFINISH", "添加完工"},
    {"ADDREPWORKORDER", "添加修理工单"},
    {"APPLYPAYMENT", "申请付款"},
    {"APPROVE", "审批"},
    {"APPROVED", "审批"},
    {"ARRANGE", "安排"},
    {"ARRANGEAGAIN", "重新安排"},
    {"ASSIGN", "派员"},
    {"CANCEL", "取消"},
    {"CANCLE", "取消"},
    {"CHANGECERTIFICATE", "换证"},
    {"CHECK", "检验"},
    {"CHECKCORRECT", "核对正确"},
    {"CHECKERROR", "核对错误"},
    {"CLOSE", "关闭"},
    {"COMPLETE", "完成"},
    {"CONFIG", "配置"},
    {"CONFIGACTION", "配置操作"},
    {"CONFIGMENU", "配置菜单"},
    {"CONFIGREPORT", "配置报表"},
    {"CONFIRM", "确认"},
    {"COPY", "复制"},
    {"CORPDEPT", "添加公司部门"},
    {"DEFECT", "缺陷"},
    {"DEFECTADD", "添加缺陷"},
    {"DEL", "删除"},
    {"DETAIL", "明细"},
    {"DISABLED", "停用"},
    {"DISEMBARK", "下船"},
    {"DOWNLOAD", "下载"},
    {"EDIT", "编辑"},
    {"EDITAPPLYLIST", "编辑申请单"},
    {"EDITCURWOS", "编辑当前工单"},
    {"ENABLED", "启用"},
    {"EXPORT", "导出"},
    {"EXTRACT", "导出"},
    {"FAIL", "不通过"},
    {"FILE", "归档"},
    {"FILED", "归档"},
    {"FINISH", "完成"},
    {"FLEET", "添加船队"},
    {"GRAND", "发放"},
    {"GRANDRECORD", "发放记录"},
    {"IMPORT", "导入"},
    {"INITSETTLE", "初始化结算"},
    {"INVALID", "作废"},
    {"ISOLATE", "分离"},
    {"KEEPPLACE", "存放位置"},
    {"LEGACY", "遗留"},
    {"OK", "确定"},
    {"PASS", "通过"},
    {"PREVIEW", "预览"},
    {"PRINT", "打印"},
    {"PRINTWOSORDER", "打印工单"},
    {"PSNDETAIL", "人员明细"},
    {"PUBLISH", "发布"},
    {"REFRESH", "刷新"},
    {"REFRSH", "刷新"},
    {"REFUSED", "拒绝"},
    {"REGULATE", "调整"},
    {"REJECT", "驳回"},
    {"RESET", "重置"},
    {"RESETPWD", "重置密码"},
    {"SAVE", "保存"},
    {"SETTLE", "结算"},
    {"SHIP", "添加船舶"},
    {"SHIPDEPT", "添加船舶部门"},
    {"START", "启动"},
    {"STOCKIN", "入库"},
    {"STOCKOUT", "出库"},
    {"SUBMIT", "提交"},
    {"SUREPAYMENT", "确认付款"},
    {"SYNC", "同步"},
    {"TOTALTIME", "累计时间"},
    {"UNDO", "撤销"},
};

QHash<QString, QString> build(const Name *begin, const Name *end)
{
    QHash<QString, QString> t;
    for (const Name *n = begin; n != end; ++n)
        t.insert(QString::fromUtf8(n->code), QString::fromUtf8(n->chinese));
    return t;
}

const QHash<QString, QString> &windows()
{
    static const QHash<QString, QString> t = build(std::begin(kWindows), std::end(kWindows));
    return t;
}
const QHash<QString, QString> &paneWords()
{
    static const QHash<QString, QString> t = build(std::begin(kPaneWords), std::end(kPaneWords));
    return t;
}
const QHash<QString, QString> &verbs()
{
    static const QHash<QString, QString> t = build(std::begin(kVerbs), std::end(kVerbs));
    return t;
}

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
    const QString rest = !window.isEmpty() && code.startsWith(window + QLatin1Char('_'))
                             ? code.mid(window.size() + 1)
                             : code.section(QLatin1Char('_'), 1);
    return rest.split(QLatin1Char('_'), Qt::SkipEmptyParts);
}

// The action's pane and what it does, in Chinese ("列表：删除"); empty where a word is unknown.
QString chineseAction(QStringList words)
{
    if (words.isEmpty())
        return QString();
    const QString verb = verbs().value(words.takeLast());
    if (verb.isEmpty())
        return QString();
    QString pane;
    for (const QString &w : std::as_const(words)) {
        const QString chinese = paneWords().value(w);
        if (chinese.isEmpty())
            return QString();
        pane += chinese;
    }
    return pane.isEmpty() ? verb : pane + QStringLiteral("：") + verb;
}

// A node of the actions tree: the pane after the longest window code in front (or after the
// module's word), then what it does.
QString actionName(const StandinModules &modules, const QString &code)
{
    QString window;
    for (auto it = modules.windows().cbegin(); it != modules.windows().cend(); ++it) {
        if (code.startsWith(it.key() + QLatin1Char('_')) && it.key().size() > window.size())
            window = it.key();
    }
    return chineseAction(actionWords(code, window));
}

// "BASICINFO_LIST" as words: "Basicinfo List".
QString words(const QString &code)
{
    QStringList out;
    for (const QString &w : code.split(QLatin1Char('_'), Qt::SkipEmptyParts))
        out << w.left(1).toUpper() + w.mid(1).toLower();
    return out.join(QLatin1Char(' '));
}

// The window whose action (or whose own code) the right is.
QString windowOf(const StandinModules &modules, const QString &right)
{
    if (modules.windows().contains(right))
        return right;
    for (auto it = modules.windows().cbegin(); it != modules.windows().cend(); ++it) {
        if (modules.ownActions(it.key()).contains(right))
            return it.key();
    }
    return QString();
}

QString englishWindowName(const StandinModules &modules, const QString &code)
{
    for (const Name &n : kWindows) {
        if (code == QLatin1String(n.code))
            return QString::fromUtf8(n.english);
    }
    for (const StandinMenu &m : modules.menus()) {
        for (const StandinMenuAction &a : m.actions) {
            if (a.name.compare(code, Qt::CaseInsensitive) == 0 && !a.caption.isEmpty())
                return a.caption;
        }
    }
    return words(code);
}

QString rightName(const StandinModules &modules, const QString &right, bool inChinese)
{
    const QString window = windowOf(modules, right);
    // A window's one action may carry the window's own code ("SYS_InitCompany" of "SYS_INITCOMPANY").
    QStringList action = window.isEmpty() || window.compare(right, Qt::CaseInsensitive) == 0
                             ? QStringList()
                             : actionWords(right, window);
    if (inChinese) {
        const QString windowText = window.isEmpty() ? menuActionName(modules, right) : windowName(modules, window);
        const QString actionText = chineseAction(action);
        if (!windowText.isEmpty() && (action.isEmpty() || !actionText.isEmpty()))
            return action.isEmpty() ? windowText : windowText + QStringLiteral("（") + actionText + QStringLiteral("）");
    }
    if (window.isEmpty())
        return englishWindowName(modules, right);
    const QString last = action.isEmpty() ? QString() : action.takeLast();
    const QString deed = last == QLatin1String("DEL") ? QStringLiteral("Delete") : words(last);
    const QString pane = words(action.join(QLatin1Char('_')));
    const QString actionText = pane.isEmpty() ? deed : pane + QStringLiteral(": ") + deed;
    return actionText.isEmpty() ? englishWindowName(modules, window)
                                : englishWindowName(modules, window) + QStringLiteral(" (") + actionText +
                                      QLatin1Char(')');
}

} // namespace

QString StandinResourceNames::rights(const StandinModules &modules, const QStringList &codes, bool chinese)
{
    QStringList names;
    for (const QString &code : codes) {
        const QString name = rightName(modules, code, chinese);
        if (!names.contains(name))
            names << name;
    }
    return names.join(chinese ? QStringLiteral("或") : QStringLiteral(" or "));
}

QString StandinResourceNames::chinese(const StandinModules &modules, const QVariantMap &node)
{
    const QString code = node.value(QStringLiteral("stdCode")).toString();
    const QString root = node.value(QStringLiteral("stdRootNo")).toString();
    if (code.startsWith(QLatin1String("ROOT:"))) {
        static const QHash<QString, QString> roots{{QStringLiteral("100000"), QStringLiteral("菜单")},
                                                   {QStringLiteral("200000"), QStringLiteral("操作")},
                                                   {QStringLiteral("300000"), QStringLiteral("报表")}};
        return roots.value(root);
    }
    if (code.startsWith(QLatin1String("MENU:"))) {
        for (const StandinMenu &m : modules.menus()) {
            if (m.name == code.mid(5))
                return m.captionChn;
        }
        return QString();
    }
    if (code.startsWith(QLatin1String("WINDOW:")))
        return windowName(modules, code.mid(7));
    if (root == QLatin1String("300000")) {
        for (const StandinReport &r : modules.reports()) {
            if (r.name == code)
                return r.captionChn;
        }
    }
    // A menu entry (the report tree holds the report window's too).
    if (root != QLatin1String("200000"))
        return menuActionName(modules, code);
    return actionName(modules, code);
}
