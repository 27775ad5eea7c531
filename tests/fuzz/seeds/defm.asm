        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        DEFM "Hello"
MSG DEFM "Hi, you"
        DEFM "a, b, c"
        DEFM "a;b"
        DEFM ""
        DEFM
        DEFM "say "hi""
DEFMSG DEFM "Hi"
        DEFW LBL,VAL,OFS
        END
