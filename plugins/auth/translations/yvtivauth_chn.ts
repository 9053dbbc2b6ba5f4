<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVAuthApp</name>
    <message>
        <source>Auth Management</source>
        <translation>权限管理</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Role Management</source>
        <translation>角色管理</translation>
    </message>
    <message>
        <source>Configure Management</source>
        <translation>配置管理</translation>
    </message>
    <message>
        <source>Role Menu Management</source>
        <translation>角色菜单管理</translation>
    </message>
    <message>
        <source>Role Report Win</source>
        <translation>角色报表</translation>
    </message>
    <message>
        <source>Company Resource Win</source>
        <translation>公司资源</translation>
    </message>
    <message>
        <source>Role Menu Managment</source>
        <translation>角色菜单管理</translation>
    </message>
    <message>
        <source>Approvers</source>
        <translation>审批人</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverAdd</name>
    <message>
        <source>Name Approver</source>
        <translation>指定审批人</translation>
    </message>
    <message>
        <source>The approver has been named.</source>
        <translation>审批人已指定。</translation>
    </message>
    <message>
        <source>Decides On</source>
        <translation>审批内容</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Approver</source>
        <translation>审批人</translation>
    </message>
    <message>
        <source>Please choose the user who decides on what is submitted from this unit.</source>
        <translation>请选择审批本单位所提交记录的用户。</translation>
    </message>
    <message>
        <source>Please choose the approver.</source>
        <translation>请选择审批人。</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverList</name>
    <message>
        <source>Decides On</source>
        <translation>审批内容</translation>
    </message>
    <message>
        <source>Approver Named Here</source>
        <translation>本单位指定的审批人</translation>
    </message>
    <message>
        <source>Decided By</source>
        <translation>当前审批人</translation>
    </message>
    <message>
        <source>Named At</source>
        <translation>指定于</translation>
    </message>
    <message>
        <source>Please select what the approver is to decide on.</source>
        <translation>请选择审批人要审批的内容。</translation>
    </message>
    <message>
        <source>Please select the approver to take away.</source>
        <translation>请选择要取消的审批人。</translation>
    </message>
    <message>
        <source>Are you sure nobody is to be named here any more? What is submitted from here then goes to the approver above.</source>
        <translation>确定此处不再指定审批人吗？此后从此处提交的记录将交给上级单位的审批人。</translation>
    </message>
    <message>
        <source>The approver has been taken away.</source>
        <translation>审批人已取消。</translation>
    </message>
</context>
<context>
    <name>YVAuthApproverWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Approver List</source>
        <translation>审批人列表</translation>
    </message>
</context>
<context>
    <name>YVAuthDeptDataAccessList</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a dept data access to edit.</source>
        <translation>请选择要编辑数据权限的用户。</translation>
    </message>
</context>
<context>
    <name>YVAuthDeptUpdateList</name>
    <message>
        <source>Edit Dept Data Access</source>
        <translation>编辑部门数据权限</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A piece of dept data access information  has been added successfully.</source>
        <translation>部门数据权限已添加。</translation>
    </message>
    <message>
        <source>A piece of dept data access information  has been edited successfully.</source>
        <translation>部门数据权限已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoAdd</name>
    <message>
        <source>Add Auth</source>
        <translation>添加权限</translation>
    </message>
    <message>
        <source>Edit Auth</source>
        <translation>编辑权限</translation>
    </message>
    <message>
        <source>A piece of auth information has been added successfully.</source>
        <translation>权限已添加。</translation>
    </message>
    <message>
        <source>A piece of auth information has been edited successfully.</source>
        <translation>权限已修改。</translation>
    </message>
    <message>
        <source>Please input auth name.</source>
        <translation>请输入权限名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input auth english name.</source>
        <translation>请输入权限英文名称。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input auth remark.</source>
        <translation>请输入权限备注。</translation>
    </message>
    <message>
        <source>Please input auth. chinese name</source>
        <translation>请输入权限中文名称</translation>
    </message>
    <message>
        <source>Auth. chinese name can&apos;t be null,length limited in 100 characters.</source>
        <translation>权限中文名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoList</name>
    <message>
        <source>Auth Number</source>
        <translation>权限编号</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>权限名称</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>请选择要配置权限的角色。</translation>
    </message>
    <message>
        <source>Please select a auth to delete.</source>
        <translation>请选择要删除的权限。</translation>
    </message>
    <message>
        <source>Are you sure to delete a auth?</source>
        <translation>确定要删除该权限吗？</translation>
    </message>
    <message>
        <source>A auth has been deleted successfully.</source>
        <translation>权限已删除。</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoResourceList</name>
    <message>
        <source>Resource Name</source>
        <translation>资源名称</translation>
    </message>
    <message>
        <source>Resource English Name</source>
        <translation>资源英文名称</translation>
    </message>
    <message>
        <source>Resource Type</source>
        <translation>资源类型</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a auth resource to edit.</source>
        <translation>请选择要配置资源的权限。</translation>
    </message>
</context>
<context>
    <name>YVAuthInfoWin</name>
    <message>
        <source>Auth. List</source>
        <translation>权限列表</translation>
    </message>
    <message>
        <source>Auth. Res. List</source>
        <translation>权限资源</translation>
    </message>
</context>
<context>
    <name>YVAuthLoginHisList</name>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Log IP</source>
        <translation>登录IP</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigAdd</name>
    <message>
        <source>Edit User Report Item</source>
        <translation>编辑角色报表</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>Role report configure information has been added successfully.</source>
        <translation>角色报表配置已添加。</translation>
    </message>
    <message>
        <source>Role report configue information has been deleted successfully.</source>
        <translation>角色报表配置已删除。</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigList</name>
    <message>
        <source>Std Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>请选择要配置权限的角色。</translation>
    </message>
</context>
<context>
    <name>YVAuthReportConfigWin</name>
    <message>
        <source>Role List</source>
        <translation>角色列表</translation>
    </message>
    <message>
        <source>Role Report. List</source>
        <translation>角色报表</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceEdit</name>
    <message>
        <source>Edit User Resource Item</source>
        <translation>编辑角色操作</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>Role resource information has been added successfully.</source>
        <translation>角色操作配置已添加。</translation>
    </message>
    <message>
        <source>Role resource information has been deleted successfully.</source>
        <translation>角色操作配置已删除。</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceList</name>
    <message>
        <source>Std Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>请选择要配置权限的角色。</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceUpdateList</name>
    <message>
        <source>Edit Auth Resource</source>
        <translation>编辑权限资源</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>权限名称</translation>
    </message>
    <message>
        <source>Resource No.</source>
        <translation>资源编号</translation>
    </message>
    <message>
        <source>Resource Type</source>
        <translation>资源类型</translation>
    </message>
    <message>
        <source>Resource Name</source>
        <translation>资源名称</translation>
    </message>
    <message>
        <source>Resource Content</source>
        <translation>资源内容</translation>
    </message>
    <message>
        <source>Resource Sort</source>
        <translation>资源排序</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>An auth. resource has been edited successfully.</source>
        <translation>权限资源已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthResourceWin</name>
    <message>
        <source>Role List</source>
        <translation>角色列表</translation>
    </message>
    <message>
        <source>Role Recource. List</source>
        <translation>角色操作</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAdd</name>
    <message>
        <source>Add Role</source>
        <translation>添加角色</translation>
    </message>
    <message>
        <source>Edit Role</source>
        <translation>编辑角色</translation>
    </message>
    <message>
        <source>A piece of role information has been added successfully.</source>
        <translation>角色已添加。</translation>
    </message>
    <message>
        <source>A piece of role information has been edited successfully.</source>
        <translation>角色已修改。</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Please input role name.</source>
        <translation>请输入角色名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input role english name.</source>
        <translation>请输入角色英文名称。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input role remark.</source>
        <translation>请输入角色备注。</translation>
    </message>
    <message>
        <source>Please input role chinese name</source>
        <translation>请输入角色中文名称</translation>
    </message>
    <message>
        <source>Role chinese name can&apos;t be null,length limited in 100 characters.</source>
        <translation>角色中文名称不能为空，长度不超过100个字符。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAuthList</name>
    <message>
        <source>Auth Number</source>
        <translation>权限编号</translation>
    </message>
    <message>
        <source>Auth Name</source>
        <translation>权限名称</translation>
    </message>
    <message>
        <source>Auth English Name</source>
        <translation>权限英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>请选择要配置权限的角色。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleAuthUpdateList</name>
    <message>
        <source>Edit Role Auth</source>
        <translation>编辑角色权限</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Auth. Number</source>
        <translation>权限编号</translation>
    </message>
    <message>
        <source>Auth. Chinese Name</source>
        <translation>权限中文名称</translation>
    </message>
    <message>
        <source>Auth. English Name</source>
        <translation>权限英文名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A role auth has been edited successfully.</source>
        <translation>角色权限已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleList</name>
    <message>
        <source>Role Number</source>
        <translation>角色编号</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Please select a role to edit.</source>
        <translation>请选择要编辑的角色。</translation>
    </message>
    <message>
        <source>Please select a role to delete.</source>
        <translation>请选择要删除的角色。</translation>
    </message>
    <message>
        <source>Are you sure to delete a role?</source>
        <translation>确定要删除该角色吗？</translation>
    </message>
    <message>
        <source>A role has been deleted successfully.</source>
        <translation>角色已删除。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuEdit</name>
    <message>
        <source>Edit Role Menu Item</source>
        <translation>编辑角色菜单</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>Role Menu information has been edited successfully.</source>
        <translation>角色菜单已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuList</name>
    <message>
        <source>Std Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Std Name English</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a auth to edit.</source>
        <translation>请选择要配置权限的角色。</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleMenuWin</name>
    <message>
        <source>Role List</source>
        <translation>角色列表</translation>
    </message>
    <message>
        <source>Role Menu. List</source>
        <translation>角色菜单</translation>
    </message>
</context>
<context>
    <name>YVAuthRoleWin</name>
    <message>
        <source>Role List</source>
        <translation>角色列表</translation>
    </message>
    <message>
        <source>Role Auth. List</source>
        <translation>角色权限</translation>
    </message>
</context>
<context>
    <name>YVAuthSelectEmployeeWin</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Select Employee</source>
        <translation>选择员工</translation>
    </message>
    <message>
        <source>The org can not be null.</source>
        <translation>部门不能为空。</translation>
    </message>
    <message>
        <source>Employee Code</source>
        <translation>员工编码</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>The employee number can not be null.</source>
        <translation>员工编号不能为空。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserAdd</name>
    <message>
        <source>Add User</source>
        <translation>添加用户</translation>
    </message>
    <message>
        <source>Edit User</source>
        <translation>编辑用户</translation>
    </message>
    <message>
        <source>A user has been added successfully.</source>
        <translation>用户已添加。</translation>
    </message>
    <message>
        <source>A user has been edited successfully.</source>
        <translation>用户已修改。</translation>
    </message>
    <message>
        <source>Employee No</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Please select an employee.</source>
        <translation>请选择员工。</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Employee Name.</source>
        <translation>员工姓名。</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Please input login name.</source>
        <translation>请输入登录名。</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>有效日期</translation>
    </message>
    <message>
        <source>Please select a valid date.</source>
        <translation>请选择有效日期。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input an employee number</source>
        <translation>请输入员工编号</translation>
    </message>
    <message>
        <source>An employee number can&apos;t be null,length limited in 16 characters</source>
        <translation>员工编号不能为空，长度不超过16个字符</translation>
    </message>
    <message>
        <source>Please input a login name</source>
        <translation>请输入登录名</translation>
    </message>
    <message>
        <source>A login name can&apos;t be null,length limited in 100 characters</source>
        <translation>登录名不能为空，长度不超过100个字符</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Please input password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Password Again</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>Please input password one more time.</source>
        <translation>请再次输入密码。</translation>
    </message>
    <message>
        <source>Please input a password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>An employee password can&apos;t be null,length limited in 100 characters</source>
        <translation>密码不能为空，长度不超过100个字符</translation>
    </message>
    <message>
        <source>Please input same password</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Valid Date can not late today.</source>
        <translation>有效日期不能早于今天。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserDetail</name>
    <message>
        <source>Failed to get the user info. detail .</source>
        <translation>无法读取用户详细信息。</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>有效日期</translation>
    </message>
    <message>
        <source>Employee Number</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Employee Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Avalable&amp;Locked</source>
        <translation>可用与锁定</translation>
    </message>
    <message>
        <source>IsLocked</source>
        <translation>已锁定</translation>
    </message>
</context>
<context>
    <name>YVAuthUserList</name>
    <message>
        <source>Emp. Number</source>
        <translation>员工编号</translation>
    </message>
    <message>
        <source>Emp. Name</source>
        <translation>员工姓名</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>Valid Date</source>
        <translation>有效日期</translation>
    </message>
    <message>
        <source>Please select a user to edit.</source>
        <translation>请选择要编辑的用户。</translation>
    </message>
    <message>
        <source>User can not be null,length limited to 100 characters</source>
        <translation>用户不能为空，长度不超过100个字符</translation>
    </message>
    <message>
        <source>Please select a user to delete.</source>
        <translation>请选择要删除的用户。</translation>
    </message>
    <message>
        <source>Are you sure to delete a user?</source>
        <translation>确定要删除该用户吗？</translation>
    </message>
    <message>
        <source>A user has been deleted successfully.</source>
        <translation>用户已删除。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>ResetPwd</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>PsnDetail</source>
        <translation>员工详情</translation>
    </message>
    <message>
        <source>Please select a user.</source>
        <translation>请选择用户。</translation>
    </message>
    <message>
        <source>Employee Detail Info</source>
        <translation>员工详细信息</translation>
    </message>
    <message>
        <source>Please select a user to start.</source>
        <translation>请选择要启用的用户。</translation>
    </message>
    <message>
        <source>This user is not be locked.</source>
        <translation>该用户未被锁定。</translation>
    </message>
    <message>
        <source>Are you sure to start this user?</source>
        <translation>确定要启用该用户吗？</translation>
    </message>
    <message>
        <source>Please select a user to stop.</source>
        <translation>请选择要停用的用户。</translation>
    </message>
    <message>
        <source>This user has been locked.</source>
        <translation>该用户已被锁定。</translation>
    </message>
    <message>
        <source>Are you sure to stop this user?</source>
        <translation>确定要停用该用户吗？</translation>
    </message>
    <message>
        <source>A user has been started successfully.</source>
        <translation>用户已启用。</translation>
    </message>
    <message>
        <source>A user has been stoped successfully.</source>
        <translation>用户已停用。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserResetPsw</name>
    <message>
        <source>Please input new password.</source>
        <translation>请输入新密码。</translation>
    </message>
    <message>
        <source>Please input new password one more time.</source>
        <translation>请再次输入新密码。</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New Password Again</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>重置密码</translation>
    </message>
    <message>
        <source>Please input a password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>A password can not be empty or consist of blanks only.</source>
        <translation>密码不能为空，也不能只包含空格。</translation>
    </message>
    <message>
        <source>Please input same password</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Failed to edit password.</source>
        <translation>密码修改失败。</translation>
    </message>
    <message>
        <source>Password edited successfully.</source>
        <translation>密码已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserRoleList</name>
    <message>
        <source>Role Number</source>
        <translation>角色编号</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Role English Name</source>
        <translation>角色英文名称</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Please select a user to edit.</source>
        <translation>请选择要编辑的用户。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserRoleUpdateList</name>
    <message>
        <source>Edit User Role</source>
        <translation>编辑用户角色</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Role Number</source>
        <translation>角色编号</translation>
    </message>
    <message>
        <source>Role Name</source>
        <translation>角色名称</translation>
    </message>
    <message>
        <source>Role English Name</source>
        <translation>角色英文名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A piece of user role information  has been edited successfully.</source>
        <translation>用户角色已修改。</translation>
    </message>
</context>
<context>
    <name>YVAuthUserWin</name>
    <message>
        <source>Org Tree</source>
        <translation>组织机构</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>用户列表</translation>
    </message>
    <message>
        <source>User Detail</source>
        <translation>用户详情</translation>
    </message>
    <message>
        <source>Login History List</source>
        <translation>登录历史</translation>
    </message>
    <message>
        <source>Include Child Department User</source>
        <translation>包含下级部门用户</translation>
    </message>
    <message>
        <source>User Role List</source>
        <translation>用户角色</translation>
    </message>
    <message>
        <source>Dept Data Access List</source>
        <translation>部门数据权限</translation>
    </message>
</context>
<context>
    <name>YVCompanyActionConfig</name>
    <message>
        <source>Edit Company Action Resource</source>
        <translation>编辑公司操作资源</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a user resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A company action resource has been edited successfully.</source>
        <translation>公司操作资源已修改。</translation>
    </message>
</context>
<context>
    <name>YVCompanyList</name>
    <message>
        <source>Company No</source>
        <translation>公司编号</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>Name En</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Name Short</source>
        <translation>简称</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Legal Person</source>
        <translation>法人</translation>
    </message>
    <message>
        <source>ConfigMenu</source>
        <translation>配置菜单</translation>
    </message>
    <message>
        <source>ConfigAction</source>
        <translation>配置操作</translation>
    </message>
    <message>
        <source>ConfigReport</source>
        <translation>配置报表</translation>
    </message>
    <message>
        <source>Please select a company to config.</source>
        <translation>请选择要配置的公司。</translation>
    </message>
</context>
<context>
    <name>YVCompanyMenuConfig</name>
    <message>
        <source>Edit Company Menu Resource</source>
        <translation>编辑公司菜单资源</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a company menu resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A company menu resource has been edited successfully.</source>
        <translation>公司菜单资源已修改。</translation>
    </message>
</context>
<context>
    <name>YVCompanyReportConfig</name>
    <message>
        <source>Edit Company Report Resource</source>
        <translation>编辑公司报表资源</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>公司名称</translation>
    </message>
    <message>
        <source>You didn&apos;t config a company report resource, it is no needed to save.</source>
        <translation>没有任何修改，无需保存。</translation>
    </message>
    <message>
        <source>A company report resource has been edited successfully.</source>
        <translation>公司报表资源已修改。</translation>
    </message>
</context>
<context>
    <name>YVCompanyResourceWin</name>
    <message>
        <source>Company List</source>
        <translation>公司列表</translation>
    </message>
</context>
</TS>
