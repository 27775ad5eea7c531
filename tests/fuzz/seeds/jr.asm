        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
        JR NZ,LBL
        JR Z,LBL
        JR NC,LBL
        JR C,LBL
        JR LBL
        JR 5
        JR 0x10
        DEFW LBL,VAL,OFS
        END
