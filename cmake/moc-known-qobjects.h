// Read by moc only (see yv-moc.sh.in): the Qt classes taken by pointer in a signal or slot of this
// project, so that moc registers those arguments' types as it does when it reads Qt's headers.
// A Qt class missing here costs only that registration. (Qt's text widgets' headers also have moc
// include the text cursor in what it writes for their subclasses; none of ours needs it.)
class QAbstractItemModel { Q_OBJECT };
class QWidget { Q_OBJECT };
